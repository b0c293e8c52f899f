/*
 * Keeps a list of registered component types and a cache from name to type that lookups fill as
 * they succeed.
 */
#include "localization/core/TypeHelper.h"

#include "base/AppState.h"

#include <deque>
#include <map>

namespace {

AppState<std::map<std::string, const NamedType*, std::less<>>> _fastTypes;

/// A function's static, because types may enter while other statics are still being made.
std::deque<NamedType>& RegisteredTypes()
{
    static std::deque<NamedType> types;
    return types;
}

} // namespace

const NamedType& TypeHelper::Register(NamedType type)
{
    for (const NamedType& known : RegisteredTypes()) {
        if (known.name == type.name && known.assemblyName == type.assemblyName)
            return known;
    }
    // A deque does not move its elements when it grows at the end, so returned references and
    // cached pointers stay valid.
    return RegisteredTypes().emplace_back(std::move(type));
}

const NamedType* TypeHelper::GetTypeByName(std::string_view name, std::string_view assemblyName)
{
    if (const auto found = _fastTypes->find(name); found != _fastTypes->end())
        return found->second;
    for (const NamedType& type : RegisteredTypes()) {
        if (type.name == name && type.assemblyName.find(assemblyName) != std::string::npos)
            return (*_fastTypes)[type.name] = &type;
    }
    // A miss is not cached, so a type registered later can still be found.
    return nullptr;
}
