#pragma once

#include "base/json/JsonError.h"
#include "base/json/JsonTypes.h"
#include "base/json/JsonValue.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <type_traits>

/// The visitor that fills a record's fields from one JSON value. Use it through the operations of Json.h.
/// It knows where its value stands, so every JsonError that it throws names the field.
class JsonReader {
public:
    /// With a file name the value is design data, in which null and unknown members are errors.
    explicit JsonReader(const JsonValue& value, std::string_view file = {}) : value(value), file(file) {}

    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if (const JsonValue* member = TakeMember(name))
            JsonReader(*member, *this).Read(field);
    }

    /// For a record's Validate: throws "`field`: `problem`" unless the condition holds.
    void Check(bool condition, std::string_view field, std::string_view problem) const;
    /// For a record's Validate: throws unless the text has all these members.
    void Require(std::initializer_list<std::string_view> names) const;

    template <class T>
    void Read(T& field)
    {
        if constexpr (std::is_same_v<T, bool>)
            field = Expect(JsonValue::Type::Boolean).text == "true";
        else if constexpr (std::is_integral_v<T>)
            field = static_cast<T>(ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        else if constexpr (std::is_floating_point_v<T>)
            ReadReal(field);
        else if constexpr (std::is_enum_v<T>)
            field = ReadEnum<T>();
        else if (!IsAbsent())
            ReadCompound(field);
    }

private:
    JsonReader(const JsonValue& value, const JsonReader& parent) : value(value), file(parent.file), parent(&parent) {}

    template <class Enum>
    Enum ReadEnum() const
    {
        if constexpr (requires { EnumNames(Enum()); })
            return static_cast<Enum>(ReadChoice(EnumNames(Enum())));
        else
            return static_cast<Enum>(ReadInteger(0, static_cast<std::int64_t>(LastOf(Enum()))));
    }

    template <class T>
    void ReadCompound(T& field)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            field = Expect(JsonValue::Type::String).text;
        } else if constexpr (JsonOptional<T>) {
            field = typename T::value_type();
            Read(*field);
        } else if constexpr (JsonPointer<T>) {
            field.reset(new typename T::element_type());
            Read(*field);
        } else if constexpr (JsonList<T> || JsonTuple<T>) {
            ReadList(field);
        } else {
            ReadRecord(field);
        }
    }

    template <class List>
    void ReadList(List& list)
    {
        if constexpr (JsonList<List>)
            list = List(Expect(JsonValue::Type::Array).children.size());
        ExpectElements(list.size());
        for (std::size_t index = 0; index < list.size(); ++index)
            JsonReader(value.children[index], *this).Read(list[index]);
    }

    template <class Record>
    void ReadRecord(Record& record)
    {
        Expect(JsonValue::Type::Object);
        record.Fields(*this);
        RejectUnknownMembers();
        if constexpr (requires { record.Validate(*this); })
            record.Validate(*this);
    }

    bool IsAbsent() const;
    const JsonValue& Expect(JsonValue::Type type) const;
    void ExpectElements(std::size_t count) const;
    const JsonValue* TakeMember(std::string_view name);
    void RejectUnknownMembers() const;
    std::int64_t ReadInteger(std::int64_t lowest, std::int64_t highest) const;
    std::int64_t ReadChoice(std::span<const std::string_view> names) const;
    void ReadReal(float& field) const;
    void ReadReal(double& field) const;
    std::string Path(std::string_view member = {}) const;
    [[noreturn]] void Fail(JsonFault fault, std::string_view problem, std::string_view member = {}) const;

    const JsonValue& value;
    std::string_view file;
    const JsonReader* parent = nullptr;
    std::vector<const JsonValue*> taken;
};
