#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

/// A component of an object that has a rectangle.
class UiComponent : public Component {
public:
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;
    Rect GetRect() const { return GetRectTransform().GetRect(); }

    /// Call it after changing, on a shown object, anything that decides a size or an arrangement.
    void MarkLayoutDirty() { GetRectTransform().MarkLayoutDirty(); }

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

/// The object's first enabled component that is a T, or null.
template <class T>
T* FindEnabled(const GameObject& object)
{
    for (const auto& component : object.GetComponents()) {
        if (T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr)
            return found;
    }
    return nullptr;
}
