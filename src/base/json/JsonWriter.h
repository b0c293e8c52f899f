/*
 * Appends a value to one string as JSON, choosing its form at compile time from its type. For a
 * record, Fields calls back operator() with each field, which writes the name and then the value,
 * so Write descends through nested records and lists by recursion.
 */
#pragma once

#include "base/json/JsonTypes.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

/// The visitor that turns a record's fields into compact JSON text. Use it through Json::ToJson.
class JsonWriter {
public:
    template <class T>
    void operator()(std::string_view name, const T& value)
    {
        BeginMember(name);
        Write(value);
    }

    template <class T>
    void Write(const T& value)
    {
        // bool must come first, because it is an integral type too and would be written as 0 or 1.
        // Enums are written as their numbers, and an empty pointer or optional as a default-made
        // element, not as null.
        if constexpr (std::is_same_v<T, bool>)
            text += value ? "true" : "false";
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            text += std::to_string(static_cast<std::int64_t>(value));
        else if constexpr (std::is_floating_point_v<T>)
            WriteReal(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            WriteString(value);
        else if constexpr (JsonPointer<T> || JsonOptional<T>)
            value ? Write(*value) : Write(std::remove_cvref_t<decltype(*value)>());
        else if constexpr (JsonList<T> || JsonTuple<T>)
            WriteList(value);
        else
            WriteRecord(value);
    }

    std::string text;

private:
    template <class List>
    void WriteList(const List& list)
    {
        // The bracket must stand before the loop, as Separate looks at the last character to leave
        // out the first comma.
        text += '[';
        for (const auto& element : list) {
            Separate();
            Write(element);
        }
        text += ']';
    }

    template <class Record>
    void WriteRecord(const Record& record)
    {
        text += '{';
        // One list of fields serves reading and writing, so it cannot be const; writing changes nothing.
        const_cast<Record&>(record).Fields(*this);
        text += '}';
    }

    void Separate();
    void BeginMember(std::string_view name);
    void WriteReal(float value);
    void WriteReal(double value);
    void WriteString(std::string_view value);

    // The latest name begun, without the path to it.
    std::string_view member;
};
