#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <typeinfo>

/// A type's name as written in the source.
std::string TypeName(const std::type_info& type);

/// The name of an exception's own type.
std::string TypeName(const std::exception& exception);

/// Stores the calling thread's return addresses, innermost first, and gives their number.
/// Safe in a signal handler once it has been called outside one.
std::size_t CaptureStack(std::span<std::uintptr_t> frames);

/// One line for each frame, with the function's name.
std::string DescribeStack(std::span<const std::uintptr_t> frames);

/// The stack from which this thread threw last.
std::string DescribeLastThrow();
