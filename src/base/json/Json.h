#pragma once

#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"

/// Records as JSON text. A record names its fields once, in the order in which they are written:
///
///     struct Reward {
///         Curr currency = Curr::Money;
///         float amount = 0;
///
///         template <class Visitor>
///         void Fields(Visitor& visit)
///         {
///             visit("currency", currency);
///             visit("amount", amount);
///         }
///
///         // Optional; runs after each read.
///         void Validate(const JsonReader& json) const { json.Check(amount > 0, "amount", "must be above 0"); }
///     };
///
/// A field is a bool, an integer, a float, a double, a string, an enumeration or a record, or a vector, deque, array,
/// optional, unique or shared pointer of these. An empty optional or pointer is written as a default value.
///
/// An enumeration counts from 0 and is written as its number. Beside it stands one of
///
///     constexpr Curr LastOf(Curr) { return Curr::Platina; }
///     constexpr std::array<std::string_view, 3> EnumNames(Curr) { return {"Money", "Gold", "Platina"}; }
///
/// of which the second also lets design data use the names. Every failure is a JsonError.
namespace Json {

/// Floats read back bit for bit. Throws rather than write a NaN or an infinity.
template <class Record>
std::string ToJson(const Record& record)
{
    JsonWriter writer;
    writer.Write(record);
    return std::move(writer.text);
}

/// Unknown members are ignored. A missing member keeps its default, as does a null text, list or record.
template <class Record>
Record FromJson(std::string_view text)
{
    Record record{};
    JsonReader(JsonValue::Parse(text)).Read(record);
    return record;
}

/// Reads a designer's file. Unknown members and nulls are errors too, and every error names the file.
template <class Record>
Record FromDesignFile(std::string_view text, const std::string& file)
{
    Record record{};
    JsonReader(JsonValue::Parse(text, file), file).Read(record);
    return record;
}

} // namespace Json
