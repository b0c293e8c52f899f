/*
 * Exception types for bad arguments and malformed format texts. They extend the standard ones, so
 * a handler for std::exception catches them as well.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

/// A caller passed a value that the operation cannot take.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string parameterName)
        : std::invalid_argument(message), parameterName(std::move(parameterName))
    {
    }

    const std::string& GetParameterName() const { return parameterName; }

private:
    std::string parameterName;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    // The name goes into both the message and GetParameterName(): "count" gives "The argument
    // count is out of range."
    explicit ArgumentOutOfRangeException(const std::string& parameterName)
        : ArgumentException("The argument " + parameterName + " is out of range.", parameterName)
    {
    }
};

/// A format text is malformed.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
