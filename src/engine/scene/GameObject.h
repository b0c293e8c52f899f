#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene. It owns its transform, components and children.
class GameObject final : public Trackable {
public:
    ~GameObject();

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from below the scene's root down to this object, such as "Hud/Footer/Shop".
    std::string GetPath() const;

    Transform& GetTransform() const { return *transform; }

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// The object's children get the same kind of transform as it has.
    GameObject& AddChild(std::string childName);
    GameObject& AddChild(std::string childName, std::unique_ptr<Transform> childTransform);
    const std::vector<std::unique_ptr<GameObject>>& GetChildren() const { return children; }
    /// The first direct child of that name, or null.
    GameObject* FindChild(std::string_view childName) const;

    /// Null for the root of a scene.
    GameObject* GetParent() const { return parent; }
    /// Becomes the last child of `newParent`, keeping its local placement.
    void SetParent(GameObject& newParent);
    /// True also for the object itself.
    bool IsInside(const GameObject& ancestor) const;

    /// Makes a component. On an active object it wakes at once, unless a Wiring is open.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components; }

    /// The first component that is a T (which may be an interface), or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The nearest T on this object or above it, or null.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Every T on this object and below it, in hierarchy order. ActiveOnly skips children that are switched off.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> all;
        for (Component* component : CollectComponents(search)) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        const std::vector<T*> all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    /// Destroys the object and all below it at the end of the frame. It is switched off at once, so that it is
    /// never drawn or laid out beside its replacement.
    void Destroy();
    void DestroyChildren();

    /// Destroys it now. Nothing of it may be running.
    void DestroyImmediately();

    /// Moves the object to where scene changes leave it alone.
    void KeepAcrossScenes();

private:
    friend class World;

    GameObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    std::unique_ptr<GameObject> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    std::vector<Component*> CollectComponents(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& into) const;
    void TellDestroyed();
    void ExpireAll();

    std::string name;
    GameObject* parent;
    std::unique_ptr<Transform> transform;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    bool activeSelf = true;
    bool activeInHierarchy;
    bool doomed = false;
};
