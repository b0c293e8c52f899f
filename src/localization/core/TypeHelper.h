#pragma once

#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>

/// A component type that can be found by name.
struct NamedType {
    std::string name;
    /// The library that the type belongs to.
    std::string assemblyName;
    /// The object's component of this type, or null.
    Component* (*GetFrom)(const GameObject& object) = nullptr;
};

/// Finds component types by name. A type stays registered for as long as the program runs.
namespace TypeHelper {

/// Entering the same name and assembly again changes nothing.
const NamedType& Register(NamedType type);

template <std::derived_from<Component> T>
const NamedType& Register(std::string name, std::string assemblyName)
{
    const auto getFrom = [](const GameObject& object) -> Component* { return object.Get<T>(); };
    return Register({std::move(name), std::move(assemblyName), getFrom});
}

/// The first type of that name whose assembly's name contains `assemblyName`, or null. A type once found answers
/// every later request for its name, whatever the assembly.
const NamedType* GetTypeByName(std::string_view name, std::string_view assemblyName);

} // namespace TypeHelper
