#pragma once

#include "base/Ref.h"
#include "engine/math/Math.h"

#include <memory>

class GameObject;

/// Where an object stands, relative to its parent. Every GameObject has one; tweens take it as their target.
class Transform : public Trackable {
public:
    virtual ~Transform() = default;

    GameObject& GetObject() const { return *object; }
    /// Null for the root of a scene.
    Transform* GetParent() const;

    virtual Vec3 GetLocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vec3 value) { localPosition = value; }
    Quat GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value) { localRotation = value; }
    Vec3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }

    // In world space.
    Vec3 GetPosition() const { return TransformPoint(Vec3(0)); }
    void SetPosition(Vec3 value);
    Quat GetRotation() const;
    void SetRotation(Quat value);

    /// From this object's space to the world's.
    Vec3 TransformPoint(Vec3 point) const;
    /// From the world's space to this object's. An axis scaled to 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;

    Mat4 GetLocalMatrix() const { return Compose(GetLocalPosition(), localRotation, localScale); }
    Mat4 GetWorldMatrix() const;

protected:
    /// The kind of transform that new children get.
    virtual std::unique_ptr<Transform> MakeChild() const { return std::make_unique<Transform>(); }

    /// This object gained or lost a component, or a child came, went, moved in the order or was switched on or off.
    virtual void OnContentsChanged() {}

private:
    friend class GameObject;

    GameObject* object = nullptr;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
};
