#pragma once

#include "base/AppState.h"
#include "base/Diagnostics.h"
#include "engine/scene/World.h"

/// The base of a component that is made on first use and lasts until the application ends.
template <class T>
class MonoSingleton : public Component {
public:
    /// The active T of the loaded scenes, or else a new one that survives scene changes.
    /// Empty from its destruction on: it is never made twice.
    static Ref<T> Instance()
    {
        if (IsLive() && !state->instance)
            state->instance = FindOrCreate();
        return state->instance;
    }

    /// True until the instance has been destroyed, so also before it exists.
    static bool IsLive() { return !state->isDestroyed; }

protected:
    void OnDestroy() override { *state = {.isDestroyed = true}; }

private:
    struct State {
        Ref<T> instance;
        bool isDestroyed = false;
    };

    static T& FindOrCreate()
    {
        if (T* found = World::Current().Find<T>())
            return *found;
        const std::string typeName = TypeName(typeid(T));
        GameObject& object = World::Current().GetSceneRoot().AddChild(typeName.substr(typeName.rfind(':') + 1));
        object.KeepAcrossScenes();
        return object.Add<T>();
    }

    static inline AppState<State> state;
};
