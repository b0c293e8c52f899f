/*
 * Appends the punctuation, names, reals and escaped strings that the templates of JsonWriter ask
 * for, all to the one shared text.
 */
#include "base/json/JsonWriter.h"

#include "base/json/JsonError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

template <class Real>
void AppendReal(std::string& text, Real value, std::string_view member)
{
    if (!std::isfinite(value))
        throw JsonError(JsonFault::NotFinite, {}, std::string(member), "is not a finite number");
    const std::size_t start = text.size();
    fmt::format_to(std::back_inserter(text), "{}", value);
    // Without a fraction, -0 would read back as the whole number 0.
    if (text.find_first_of(".e", start) == std::string::npos)
        text += ".0";
}

} // namespace

void JsonWriter::Separate()
{
    // Only a container just opened leaves a bracket last, since a written string ends with its
    // quote.
    if (!text.ends_with('[') && !text.ends_with('{'))
        text += ',';
}

void JsonWriter::BeginMember(std::string_view name)
{
    // Kept so that a number that is not finite can be reported by its field.
    member = name;
    Separate();
    WriteString(name);
    text += ':';
}

void JsonWriter::WriteReal(float value)
{
    AppendReal(text, value, member);
}

void JsonWriter::WriteReal(double value)
{
    AppendReal(text, value, member);
}

void JsonWriter::WriteString(std::string_view value)
{
    // Invalid UTF-8 becomes U+FFFD, where the default handler would throw.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
