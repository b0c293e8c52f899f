#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A parsed JSON value. Numbers keep their text, so that each is rounded once, to the type of its field.
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    static constexpr std::size_t MaxDepth = 32;

    Type type = Type::Null;
    /// The name under which it stands in its object.
    std::string name;
    /// The string, the number's digits, or "true" or "false".
    std::string text;
    /// The elements of an array, or the members of an object in their order.
    std::vector<JsonValue> children;

    /// Throws JsonError, naming `file` if there is one, unless the whole text is one JSON value.
    static JsonValue Parse(std::string_view json, const std::string& file = {});

    /// The member of that name, or null.
    const JsonValue* Find(std::string_view member) const;
};
