/*
 * Looks up the object's rectangle anew on each call, and names the object's path in the exception
 * when there is none.
 */
#include "engine/ui/UiComponent.h"

RectTransform& UiComponent::GetRectTransform() const
{
    RectTransform* rect = RectTransform::Of(GetObject());
    if (!rect)
        throw std::logic_error(GetObject().GetPath() + " is not an interface object.");
    return *rect;
}
