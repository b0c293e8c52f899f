#pragma once

#include "base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineRunner.h"

#include <map>
#include <optional>

/// While one is open, new components do not wake, so a group of objects can be made and wired first.
/// They wake in the order made when the outermost one closes.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    ~Wiring();
};

/// The loaded scenes and everything in them. One exists at a time, inside the Application.
class World {
public:
    /// Puts a scene's objects under its root.
    using SceneBuilder = std::function<void(GameObject& root)>;

    World();
    ~World();

    static World& Current();

    void RegisterScene(std::string name, SceneBuilder builder);

    /// Replaces every loaded scene at the end of the frame. Throws when no scene has that name.
    void LoadScene(const std::string& name);
    /// Adds a scene to the loaded ones, at once.
    void LoadSceneAdditive(const std::string& name);

    /// The root of the scene that was loaded alone; it bears the scene's name, which is empty before any load.
    GameObject& GetSceneRoot() const { return *scenes.front(); }
    /// The roots of the loaded scenes, then that of the objects that are kept across scenes.
    std::vector<GameObject*> GetRoots() const;

    /// Raised once, after the first scene has woken.
    Event<> FirstSceneLoaded;

    /// The first T on an active object, or null. It walks every object: not for use in each frame.
    template <class T>
    T* Find() const
    {
        for (const GameObject* root : GetRoots()) {
            if (T* found = root->GetInChildren<T>())
                return found;
        }
        return nullptr;
    }

    // The phases of a frame, in their order.
    void StartComponents();
    void Update();
    void StepRoutines() { routines.Step(); }
    void LateUpdate();
    /// Destroys what was doomed, then changes the scene if that was asked for.
    void EndFrame();

    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    /// Destroys the scenes, then the objects kept across them.
    void TearDown();

private:
    friend class Component;
    friend class GameObject;
    friend class Wiring;

    static std::unique_ptr<GameObject> MakeRoot(std::string name);
    const SceneBuilder& GetBuilder(const std::string& name) const;
    void ReplaceScenes(const std::string& name);
    void UnloadScenes();
    void DestroyDoomed();
    void Refresh(Component& component);
    void Schedule(Component& component);
    void RunScheduled(bool Component::*wanted, void (Component::*callback)());
    void TellActive(const std::function<void(Component&)>& tell);

    std::map<std::string, SceneBuilder> builders;
    std::vector<std::unique_ptr<GameObject>> scenes;
    std::unique_ptr<GameObject> survivors;
    std::optional<std::string> nextScene;
    bool hasLoadedScene = false;

    RoutineRunner routines;
    int openWirings = 0;
    std::vector<Ref<Component>> unwoken;
    std::vector<Ref<Component>> scheduled;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<GameObject>> doomedObjects;
};
