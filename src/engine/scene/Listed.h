#pragma once

#include "base/AppState.h"
#include "engine/scene/Component.h"

#include <vector>

/// The base of a component type T whose running instances are needed in every frame, without a search.
template <class T>
class Listed : public Component {
public:
    /// Those that are active and enabled, in the order in which they became so.
    static const std::vector<T*>& Running() { return *list; }

protected:
    void OnEnable() override { list->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*list, static_cast<T*>(this)); }

private:
    static inline AppState<std::vector<T*>> list;
};
