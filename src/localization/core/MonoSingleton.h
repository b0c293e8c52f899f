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
        if (IsLive() && !*s_Instance)
            *s_Instance = FindOrCreate();
        return *s_Instance;
    }

    /// True until the instance has been destroyed, so also before it exists.
    static bool IsLive() { return !*s_IsDestroyed; }

protected:
    void OnDestroy() override
    {
        *s_Instance = nullptr;
        *s_IsDestroyed = true;
    }

private:
    static T& FindOrCreate()
    {
        if (T* found = World::Current().Find<T>())
            return *found;
        const std::string typeName = TypeName(typeid(T));
        GameObject& object = World::Current().GetSceneRoot().AddChild(typeName.substr(typeName.rfind(':') + 1));
        object.KeepAcrossScenes();
        return object.Add<T>();
    }

    static inline AppState<Ref<T>> s_Instance;
    static inline AppState<bool> s_IsDestroyed;
};
