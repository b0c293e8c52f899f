/*
 * Converts a JsonValue tree into typed fields and throws a JsonError at the first mismatch. A
 * record's Fields calls operator() for a member, which makes a short-lived child reader that
 * points back to its parent; Path follows those links to name the place of a failure. Children
 * inherit the file name, which turns on strict reading. TakeMember notes what was asked for, so
 * RejectUnknownMembers must run after Fields.
 */
#include "base/json/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Type = JsonValue::Type;

const char* Describe(Type type)
{
    // Indexed by the enumerator's value, so the order must follow JsonValue::Type.
    constexpr const char* Descriptions[] = {"null", "true or false", "a number", "a text", "a list", "a record"};
    return Descriptions[static_cast<int>(type)];
}

template <class Number>
bool ParseWhole(const std::string& digits, Number& number)
{
    // from_chars stops at the first character it cannot use, so the end counts too: read as an
    // integer, "1.5" stops at the point and is refused.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size();
}

} // namespace

void JsonReader::Check(bool condition, std::string_view field, std::string_view problem) const
{
    if (!condition)
        Fail(JsonFault::Invalid, problem, field);
}

void JsonReader::Require(std::initializer_list<std::string_view> names) const
{
    for (const std::string_view name : names) {
        if (!value.Find(name))
            Fail(JsonFault::MissingMember, "is missing", name);
    }
}

bool JsonReader::IsAbsent() const
{
    // Null counts as absent only for an object's member outside design data; a null root or list
    // element goes on to Expect and fails.
    return value.type == Type::Null && file.empty() && parent && parent->value.type == Type::Object;
}

const JsonValue& JsonReader::Expect(Type type) const
{
    if (value.type != type) {
        Fail(value.type == Type::Null ? JsonFault::Null : JsonFault::WrongType,
            fmt::format("must be {}, not {}", Describe(type), Describe(value.type)));
    }
    return value;
}

void JsonReader::ExpectElements(std::size_t count) const
{
    if (Expect(Type::Array).children.size() != count)
        Fail(JsonFault::OutOfRange, fmt::format("must have {} elements", count));
}

const JsonValue* JsonReader::TakeMember(std::string_view name)
{
    const JsonValue* member = value.Find(name);
    // Find gives the first of several equal names, so a repeated one is never noted here and is
    // reported later.
    if (member && !file.empty())
        taken.push_back(member);
    return member;
}

void JsonReader::RejectUnknownMembers() const
{
    if (file.empty())
        return;
    for (const JsonValue& member : value.children) {
        if (std::ranges::find(taken, &member) == taken.end())
            Fail(JsonFault::UnknownMember, "is unknown or given twice", member.name);
    }
}

std::int64_t JsonReader::ReadInteger(std::int64_t lowest, std::int64_t highest) const
{
    std::int64_t number = 0;
    bool fits = ParseWhole(Expect(Type::Number).text, number);
    // "1e3" and "5.0" come this way and pass as 1000 and 5, while "2.5" is refused.
    if (!fits) {
        double real = 0;
        ReadReal(real);
        if (real != std::trunc(real))
            Fail(JsonFault::WrongType, "must be a whole number");
        // 2^63 is the first double above the range of int64, and casting one that large would be
        // undefined.
        fits = std::abs(real) < 0x1p63;
        number = fits ? static_cast<std::int64_t>(real) : 0;
    }
    if (!fits || number < lowest || number > highest)
        Fail(JsonFault::OutOfRange, fmt::format("must be from {} to {}", lowest, highest));
    return number;
}

std::int64_t JsonReader::ReadChoice(std::span<const std::string_view> names) const
{
    // Only design data may give a choice by name; elsewhere a text goes to ReadInteger and fails
    // as the wrong type.
    if (value.type != Type::String || file.empty())
        return ReadInteger(0, std::ssize(names) - 1);
    const auto found = std::ranges::find(names, value.text);
    if (found == names.end())
        Fail(JsonFault::OutOfRange, fmt::format("must be one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

void JsonReader::ReadReal(float& field) const
{
    if (ParseWhole(Expect(Type::Number).text, field))
        return;
    // The float failed as too large or too close to zero, and the double tells which: "1e39" is
    // refused, "1e-50" becomes 0.
    double wide = 0;
    ReadReal(wide);
    if (std::abs(wide) > 1)
        Fail(JsonFault::NotFinite, "is too large");
    field = 0;
}

void JsonReader::ReadReal(double& field) const
{
    // The parser has refused what is too large, so only a number too close to zero is left to fail.
    if (!ParseWhole(Expect(Type::Number).text, field))
        field = 0;
}

std::string JsonReader::Path(std::string_view member) const
{
    std::string path;
    // Readers refer to the nodes inside the parent's children, so the difference of addresses is
    // the index, as in "items[2].price".
    if (parent && parent->value.type == Type::Array)
        path = fmt::format("{}[{}]", parent->Path(), &value - parent->value.children.data());
    else if (parent)
        path = parent->Path(value.name);
    return fmt::format("{}{}{}", path, path.empty() || member.empty() ? "" : ".", member);
}

void JsonReader::Fail(JsonFault fault, std::string_view problem, std::string_view member) const
{
    throw JsonError(fault, std::string(file), Path(member), std::string(problem));
}
