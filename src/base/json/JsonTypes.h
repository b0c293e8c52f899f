#pragma once

#include <concepts>
#include <string>

/// A vector or a deque.
template <class T>
concept JsonList = requires(T list)
{
    list.emplace_back();
};

/// A std::array, which a JSON array must fill exactly.
template <class T>
concept JsonTuple = requires(T array)
{
    array.fill(array[0]);
};

/// A unique or shared pointer.
template <class T>
concept JsonPointer = requires
{
    typename T::element_type;
};

template <class T>
concept JsonOptional = requires(T optional)
{
    optional.has_value();
};
