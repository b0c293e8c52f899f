/*
 * Walks down from each canvas and hands every object its own copy of what it inherits: the space,
 * the clip, the alpha and whether it takes taps. An object changes its copy, lists its enabled
 * components and passes the copy on, so siblings never affect one another. A component's role
 * decides whether it alters the copy or has to wait until the children are listed.
 */
#include "engine/ui/ShownParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/effects/Shine.h"

#include <unordered_map>

namespace {

enum class Role { None, Plain, Group, Clip, Shine };

Role FindRole(Component& component)
{
    // The casts accept derived types too, so a ScrollView gets the role Clip. The broad test for
    // UiComponent comes last, or it would claim such types as Plain.
    if (dynamic_cast<CanvasGroup*>(&component))
        return Role::Group;
    if (dynamic_cast<RectClip*>(&component))
        return Role::Clip;
    if (dynamic_cast<Shine*>(&component))
        return Role::Shine;
    return dynamic_cast<UiComponent*>(&component) ? Role::Plain : Role::None;
}

/// Remembered by type: the walk runs for every picture and every tap, and casts would take most of its time.
Role GetRole(Component& component)
{
    static std::unordered_map<const std::type_info*, Role> roles;
    // Tested before the map is read, because the map holds one role for a whole type, while each
    // component is enabled or disabled by itself.
    if (!component.IsEnabled())
        return Role::None;
    const auto [known, isNew] = roles.try_emplace(&typeid(component));
    if (isNew)
        known->second = FindRole(component);
    return known->second;
}

template <class T>
T* FindByRole(const GameObject& object, Role role)
{
    for (const auto& component : object.GetComponents()) {
        if (GetRole(*component) == role)
            return static_cast<T*>(component.get());
    }
    return nullptr;
}

void Collect(const RectTransform& rect, ShownPart state, std::vector<ShownPart>& parts)
{
    const GameObject& object = rect.GetObject();
    state.space = state.space.Enter(rect);
    // Leaves out the children as well, since they would inherit the flat space.
    if (state.space.IsFlat())
        return;
    if (const auto* group = FindByRole<CanvasGroup>(object, Role::Group)) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once a group stops taps, no group
        // below it can let them through again.
        state.alpha *= Clamp01(group->alpha);
        state.takesTaps &= group->blocksRaycasts;
    }

    Shine* shine = FindByRole<Shine>(object, Role::Shine);
    for (const auto& component : object.GetComponents()) {
        state.component = GetRole(*component) != Role::None ? static_cast<UiComponent*>(component.get()) : nullptr;
        if (state.component && state.component != shine)
            parts.push_back(state);
    }

    // An object's own clip binds its children only; its own components, the shine included, keep
    // the clip from above.
    ShownPart inside = state;
    if (FindByRole<RectClip>(object, Role::Clip))
        inside.clip = state.clip.Intersect(state.space.ToScreen(rect.GetRect()));
    for (const auto& child : object.GetChildren()) {
        if (const RectTransform* childRect = child->IsActiveSelf() ? RectTransform::Of(*child) : nullptr)
            Collect(*childRect, inside, parts);
    }

    // The shine was held back from the loop above so that it is drawn over the children.
    if ((state.component = shine))
        parts.push_back(state);
}

} // namespace

std::vector<ShownPart> CollectShownParts()
{
    Canvas::ForceUpdate();
    std::vector<ShownPart> parts;
    for (const Canvas* canvas : Canvas::GetAll())
        Collect(canvas->GetRectTransform(), {.clip = Canvas::GetPixelRect()}, parts);
    return parts;
}
