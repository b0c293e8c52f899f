/*
 * Holds the scene trees and drives their components through the phases of a frame. A component
 * enters `scheduled` when it starts running, gets its Start() from there, and leaves in
 * LateUpdate() once it no longer runs or wants calls. Destroy(), DestroyComponent() and
 * LoadScene() only leave a request, which EndFrame() carries out after the other phases. The
 * waiting lists hold references that expire, so each entry is tested before use. Wiring delays
 * waking by counting itself in the world.
 */
#include "engine/scene/World.h"

#include "base/Log.h"
#include "engine/scene/Transform.h"

namespace {

World* current = nullptr;

} // namespace

Wiring::Wiring()
{
    ++World::Current().openWirings;
}

Wiring::~Wiring()
{
    if (--current->openWirings > 0)
        return;
    // The list is taken out first, because a waking component may open a Wiring of its own and
    // fill `unwoken` again.
    for (const Ref<Component>& component : std::exchange(current->unwoken, {})) {
        if (component)
            current->Refresh(*component);
    }
}

World::World() : survivors(MakeRoot("Survivors"))
{
    if (current)
        throw std::logic_error("Only one world can exist at a time.");
    scenes.push_back(MakeRoot(""));
    current = this;
}

World::~World()
{
    // Callbacks sent from here may call Current(), so `current` is cleared only afterwards.
    TearDown();
    current = nullptr;
}

World& World::Current()
{
    if (!current)
        throw std::logic_error("No application is running.");
    return *current;
}

void World::RegisterScene(std::string name, SceneBuilder builder)
{
    builders[std::move(name)] = std::move(builder);
}

void World::LoadScene(const std::string& name)
{
    // Looked up only so that an unknown name throws at the caller instead of at the end of the
    // frame. A second request in the same frame replaces the first.
    GetBuilder(name);
    nextScene = name;
}

void World::LoadSceneAdditive(const std::string& name)
{
    const SceneBuilder& build = GetBuilder(name);
    const Wiring wiring;
    build(*scenes.emplace_back(MakeRoot(name)));
}

std::vector<GameObject*> World::GetRoots() const
{
    std::vector<GameObject*> roots;
    roots.reserve(scenes.size() + 1);
    for (const auto& scene : scenes)
        roots.push_back(scene.get());
    roots.push_back(survivors.get());
    return roots;
}

void World::StartComponents()
{
    // Start() may schedule more components; they are appended and started in this same pass.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i].Get();
        // The flag is set before the call, so a Start() that throws is not tried again.
        if (component && component->running && !std::exchange(component->started, true))
            Log::Guard([component] { component->Start(); });
    }
}

void World::Update()
{
    RunScheduled(&Component::wantsUpdate, &Component::Update);
}

void World::LateUpdate()
{
    RunScheduled(&Component::wantsLateUpdate, &Component::LateUpdate);
    std::erase_if(scheduled, [](const Ref<Component>& component) {
        if (!component)
            return true;
        // A component with neither callback overridden has both flags cleared after its first full
        // frame and drops out here. One that was disabled drops out too, and Refresh() schedules
        // it again when it next runs.
        component->scheduled = component->running && (component->wantsUpdate || component->wantsLateUpdate);
        return !component->scheduled;
    });
}

void World::EndFrame()
{
    DestroyDoomed();
    // The request is cleared before loading, so a LoadScene() made while the new scene wakes is
    // kept for the next EndFrame().
    if (const std::optional<std::string> name = std::exchange(nextScene, std::nullopt))
        ReplaceScenes(*name);
    routines.Sweep();
}

void World::TellPause(bool paused)
{
    TellActive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::TellFocus(bool focused)
{
    TellActive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::TellQuit()
{
    TellActive([](Component& component) { component.OnApplicationQuit(); });
}

void World::TearDown()
{
    UnloadScenes();
    survivors->TellDestroyed();
    survivors->ExpireAll();
    survivors = MakeRoot(survivors->GetName());
    routines.Sweep();
}

std::unique_ptr<GameObject> World::MakeRoot(std::string name)
{
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr, std::make_unique<Transform>()));
}

const World::SceneBuilder& World::GetBuilder(const std::string& name) const
{
    const auto found = builders.find(name);
    if (found == builders.end())
        throw std::invalid_argument("There is no scene named " + name + ".");
    return found->second;
}

void World::ReplaceScenes(const std::string& name)
{
    UnloadScenes();
    GetSceneRoot().SetName(name);
    {
        // The block closes the Wiring, and so wakes the scene, before FirstSceneLoaded is raised.
        const Wiring wiring;
        GetBuilder(name)(GetSceneRoot());
    }
    if (!std::exchange(hasLoadedScene, true))
        Log::Guard([this] { FirstSceneLoaded.Raise(); });
}

void World::UnloadScenes()
{
    // An OnDestroy() may add a scene, so the size is read each time. All scenes are told before
    // anything expires.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        scenes[i]->TellDestroyed();
    for (const auto& scene : scenes)
        scene->ExpireAll();
    scenes.clear();
    // An empty root takes their place, because GetSceneRoot() needs a first scene.
    scenes.push_back(MakeRoot(""));
}

void World::DestroyDoomed()
{
    // OnDestroy() may doom more, so both lists are taken whole and the loop repeats until nothing
    // new has come in.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component)
                component->GetObject().Remove(*component);
        }
        for (const Ref<GameObject>& object : std::exchange(doomedObjects, {})) {
            if (object)
                object->DestroyImmediately();
        }
    }
}

void World::Refresh(Component& component)
{
    // Only waking is put off: a component that is already awake still gets its callbacks while a
    // Wiring is open.
    if (openWirings > 0 && !component.awake)
        unwoken.emplace_back(component);
    else
        component.Refresh();
}

void World::Schedule(Component& component)
{
    if (!std::exchange(component.scheduled, true))
        scheduled.emplace_back(component);
}

void World::RunScheduled(bool Component::*wanted, void (Component::*callback)())
{
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i].Get();
        // A component enabled during Update() for the first time has not started, so it is passed
        // over until StartComponents() in the next frame.
        if (component && component->running && component->started && component->*wanted)
            Log::Guard([&] { (component->*callback)(); });
    }
}

void World::TellActive(const std::function<void(Component&)>& tell)
{
    // Collected in advance, since a listener may change the trees. Those still held back by a
    // Wiring are not awake and are not told.
    std::vector<Ref<Component>> listeners;
    for (const GameObject* root : GetRoots()) {
        for (Component* component : root->CollectComponents(Search::ActiveOnly))
            listeners.emplace_back(component);
    }
    for (const Ref<Component>& component : listeners) {
        if (component && component->awake)
            Log::Guard([&] { tell(*component); });
    }
}
