/*
 * Keeps the tree of objects and derives from it which components are active. A parent owns its
 * children, so moving or freeing an object means taking its pointer out of the parent's list.
 * Switching or moving an object first updates the flags of the whole branch, then refreshes the
 * affected components through the World, which may hold back those that have not woken. Destroy()
 * only switches off and queues; DestroyImmediately() later tells, expires and frees the branch.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

// Moves the pointer out before erasing its slot, so the item lives on with the caller. The item
// must be in `from`.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& from, const T& item)
{
    const auto at = std::ranges::find(from, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*at);
    from.erase(at);
    return taken;
}

} // namespace

GameObject::GameObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform)
    : name(std::move(name)), parent(parent), transform(std::move(transform)),
      activeInHierarchy(!parent || parent->activeInHierarchy)
{
    this->transform->object = this;
}

GameObject::~GameObject() = default;

std::string GameObject::GetPath() const
{
    // The root's own name is left out: under a root "Main", Footer in Hud gives "Hud/Footer".
    // Called on the root itself, it gives "Main".
    return parent && parent->parent ? parent->GetPath() + "/" + name : name;
}

void GameObject::SetActive(bool value)
{
    // Once doomed, an object cannot be switched on again before it is freed.
    if (activeSelf == value || doomed)
        return;
    activeSelf = value;
    if (parent)
        parent->transform->OnContentsChanged();
    RefreshActivity();
}

GameObject& GameObject::AddChild(std::string childName)
{
    return AddChild(std::move(childName), transform->MakeChild());
}

GameObject& GameObject::AddChild(std::string childName, std::unique_ptr<Transform> childTransform)
{
    children.emplace_back(new GameObject(std::move(childName), this, std::move(childTransform)));
    transform->OnContentsChanged();
    return *children.back();
}

GameObject* GameObject::FindChild(std::string_view childName) const
{
    const auto at = std::ranges::find(children, childName, &GameObject::name);
    return at != children.end() ? at->get() : nullptr;
}

void GameObject::SetParent(GameObject& newParent)
{
    // A root is in no parent's list, and a move below itself would cut the branch off as a cycle.
    if (!parent || newParent.IsInside(*this))
        throw std::invalid_argument(name + " cannot be put under " + newParent.name + ".");
    // Owns the object while it is in neither list.
    std::unique_ptr<GameObject> self = Detach();
    parent = &newParent;
    parent->children.push_back(std::move(self));
    parent->transform->OnContentsChanged();
    RefreshActivity();
}

bool GameObject::IsInside(const GameObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void GameObject::Destroy()
{
    // This must come before `doomed` is set, because SetActive() ignores doomed objects.
    SetActive(false);
    if (!std::exchange(doomed, true))
        World::Current().doomedObjects.push_back(*this);
}

void GameObject::DestroyChildren()
{
    // Switching a child off runs callbacks that may add children, so the size is read anew each
    // round.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->Destroy();
}

void GameObject::DestroyImmediately()
{
    // Callbacks run while the whole branch is still usable, then all references to it expire, and
    // dropping the result of Detach() frees it. The object needs a parent.
    TellDestroyed();
    ExpireAll();
    Detach();
}

void GameObject::KeepAcrossScenes()
{
    SetParent(*World::Current().survivors);
}

Component& GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // Set before the refresh, since Awake() may run there and use the object.
    added.object = this;
    transform->OnContentsChanged();
    World::Current().Refresh(added);
    return added;
}

void GameObject::Remove(Component& component)
{
    component.TellDestroyed();
    Take(components, component);
    transform->OnContentsChanged();
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    std::unique_ptr<GameObject> self = Take(parent->children, *this);
    parent->transform->OnContentsChanged();
    return self;
}

void GameObject::RefreshActivity()
{
    // All flags are set before the first callback, which may switch objects again.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    // A callback may destroy a component further down the list, so each reference is tested first.
    for (const Ref<Component>& component : affected) {
        if (component)
            World::Current().Refresh(*component);
    }
}

void GameObject::PropagateActivity(std::vector<Ref<Component>>& affected)
{
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // Children depend on this flag alone, so an unchanged one ends the walk. When a parent is
    // switched on, a child that is itself switched off stays inactive, and its whole branch is
    // skipped.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        affected.emplace_back(*component);
    for (const auto& child : children)
        child->PropagateActivity(affected);
}

std::vector<Component*> GameObject::CollectComponents(Search search) const
{
    std::vector<Component*> all;
    CollectComponents(search, all);
    return all;
}

void GameObject::CollectComponents(Search search, std::vector<Component*>& into) const
{
    for (const auto& component : components)
        into.push_back(component.get());
    for (const auto& child : children) {
        // Only children are tested: the object the search starts from contributes its components
        // even when it is switched off.
        if (child->activeSelf || search == Search::IncludeInactive)
            child->CollectComponents(search, into);
    }
}

void GameObject::TellDestroyed()
{
    // A callback may add or remove components, so go round until all have been told.
    for (bool toldAny = true; std::exchange(toldAny, false);) {
        const std::vector<Component*> all = CollectComponents(Search::IncludeInactive);
        for (const Ref<Component>& component : std::vector<Ref<Component>>(all.begin(), all.end())) {
            if (component && !component->destroyed) {
                component->TellDestroyed();
                toldAny = true;
            }
        }
    }
}

void GameObject::ExpireAll()
{
    Expire();
    transform->Expire();
    for (const auto& component : components)
        component->Expire();
    for (const auto& child : children)
        child->ExpireAll();
}
