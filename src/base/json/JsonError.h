#pragma once

#include <stdexcept>
#include <string>

enum class JsonFault { Syntax, TooDeep, WrongType, Null, OutOfRange, NotFinite, UnknownMember, MissingMember, Invalid };

/// Its message reads `levels/0.json: areas[2].cost: must be a number`, leaving out what is not known.
class JsonError : public std::runtime_error {
public:
    JsonError(JsonFault fault, const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(Lead(file) + Lead(field) + problem), fault(fault)
    {
    }

    JsonFault fault;

private:
    static std::string Lead(const std::string& place) { return place.empty() ? place : place + ": "; }
};
