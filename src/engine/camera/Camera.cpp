#include "engine/camera/Camera.h"

#include "engine/input/Screen.h"

#include <algorithm>

Camera* Camera::Main()
{
    return Running().empty() ? nullptr : Running().back();
}

float Camera::Aspect() const
{
    const Vec2 size = Screen::GetSize();
    return size.y > 0 ? size.x / size.y : 0;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    constexpr float Tiny = 1e-3f;
    const Vec4 clip = view.ViewProjection(std::max(Aspect(), Tiny)) * Vec4(point, 1);
    // A point behind the eye lands far off the screen, on its own side, instead of mirrored into it.
    return {(Vec2(clip) / std::max(clip.w, Tiny) + 1.0f) / 2.0f * Screen::GetSize(), clip.w};
}

Vec3 Camera::ScreenToGroundPoint(Vec2 pixel) const
{
    const Vec2 share = glm::clamp(pixel / Screen::GetSize(), 0.0f, 1.0f) * 2.0f - 1.0f;
    const Vec3 across = view.rotation * Vec3(share.x * Aspect(), share.y, 0);
    const Vec3 onFocalPlane = view.focus + across * view.halfHeight;
    const Vec3 ray = view.Forward() + across * view.spread;
    return onFocalPlane - ray * (onFocalPlane.y / ray.y);
}
