/*
 * Converts between local and world placement by walking up the parents on each call. No world
 * values are stored, so moving a parent shows in its children at once.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

Transform* Transform::GetParent() const
{
    GameObject* parent = object->GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetPosition(Vec3 value)
{
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quat Transform::GetRotation() const
{
    const Transform* parent = GetParent();
    return parent ? parent->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat value)
{
    const Transform* parent = GetParent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation = parent ? Inverse(parent->GetRotation()) * value : value;
}

Vec3 Transform::TransformPoint(Vec3 point) const
{
    for (const Transform* at = this; at; at = at->GetParent())
        point = at->GetLocalPosition() + at->localRotation * (at->localScale * point);
    return point;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const
{
    // Undoes the outermost parent first, then this object's own steps in reverse: 16 - 10 = 6, and
    // 6 / 2 = 3.
    if (const Transform* parent = GetParent())
        point = parent->InverseTransformPoint(point);
    point = Inverse(localRotation) * (point - GetLocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

Mat4 Transform::GetWorldMatrix() const
{
    const Transform* parent = GetParent();
    return parent ? parent->GetWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
}
