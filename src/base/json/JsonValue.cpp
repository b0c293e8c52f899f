/*
 * Builds the JsonValue tree from the callbacks of nlohmann's streaming parser. A scalar goes
 * straight into the innermost open container, while an array or object waits on a stack until it
 * ends and then moves into its parent. When parsing succeeds, only the bottom entry is left, with
 * the root as its one child.
 */
#include "base/json/JsonValue.h"

#include "base/json/JsonError.h"

#include <nlohmann/json.hpp>

namespace {

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit TreeBuilder(const std::string& file) : file(file) {}

    // Call once, after a successful parse: before that the bottom entry has no child, and
    // afterwards the root is moved out.
    JsonValue TakeRoot() { return std::move(open.front().children.front()); }

    bool null() override { return Add(Type::Null, {}); }
    bool boolean(bool value) override { return Add(Type::Boolean, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return Add(Type::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return Add(Type::Number, std::to_string(value)); }
    // The parser's rounded double is ignored in favour of the digits as written.
    bool number_float(double, const std::string& digits) override { return Add(Type::Number, digits); }
    bool string(std::string& value) override { return Add(Type::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Type::Object); }
    bool start_array(std::size_t) override { return Open(Type::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& value) override
    {
        // The key comes before its value and waits here until Add or Open takes it. Their exchange
        // clears it, so that array elements get no name.
        name = std::move(value);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const bool overflow = dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr;
        const std::string message = error.what();
        // Drops the bracketed code in front of the message. Without a space, npos + 1 is 0 and the
        // whole message stays.
        const std::string withoutCode = message.substr(message.find(' ') + 1);
        throw JsonError(overflow ? JsonFault::NotFinite : JsonFault::Syntax, file, {}, withoutCode);
    }

private:
    using Type = JsonValue::Type;

    bool Add(Type type, std::string text)
    {
        open.back().children.push_back({.type = type, .name = std::exchange(name, {}), .text = std::move(text)});
        return true;
    }

    bool Open(Type type)
    {
        // The bottom entry makes the size one more than the containers now open, so the 32nd level
        // still opens and the 33rd throws.
        if (open.size() > JsonValue::MaxDepth)
            throw JsonError(JsonFault::TooDeep, file, {}, "is nested too deeply");
        open.push_back({.type = type, .name = std::exchange(name, {})});
        return true;
    }

    bool Close()
    {
        open[open.size() - 2].children.push_back(std::move(open.back()));
        open.pop_back();
        return true;
    }

    const std::string& file;
    std::string name;
    /// The unfinished arrays and objects, outermost first, under one that receives the root.
    std::vector<JsonValue> open{1};
};

} // namespace

JsonValue JsonValue::Parse(std::string_view json, const std::string& file)
{
    TreeBuilder builder(file);
    // The result needs no check, because parse_error throws.
    nlohmann::json::sax_parse(json, &builder);
    return builder.TakeRoot();
}

const JsonValue* JsonValue::Find(std::string_view member) const
{
    // Of several members with the same name, the first wins.
    const auto found = std::ranges::find(children, member, &JsonValue::name);
    return found != children.end() ? &*found : nullptr;
}
