#pragma once

#include "base/AppState.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// The T loaded from `path` if anything still holds it; otherwise what `load` gives. Keeps nothing loaded itself.
template <class T, class Load>
std::shared_ptr<T> SharedByPath(std::string_view path, Load load)
{
    static AppState<std::map<std::string, std::weak_ptr<T>>> loaded;
    std::weak_ptr<T>& known = (*loaded)[std::string(path)];
    std::shared_ptr<T> resource = known.lock();
    if (!resource)
        known = resource = load();
    return resource;
}
