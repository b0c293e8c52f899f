#pragma once

// Space is left-handed: x right, y up, z forward. Screen and UI coordinates have y up.

#include "base/Numbers.h"
#include "engine/math/Color.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265f;
inline const Quat NoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

/// A rotation from angles in degrees, applied about z, then x, then y. A positive pitch (x) looks down.
Quat Euler(Vec3 degrees);

/// The angles that Euler() turns into this rotation, each in [-180, 180].
Vec3 EulerAngles(Quat rotation);

Quat Inverse(Quat rotation);

/// Turns along the shortest way.
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// A rectangle from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// The shared part; it has no area when there is none.
    Rect Intersect(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    /// Half the size.
    Vec3 extents{0};

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    /// Grows to contain the other box.
    void Encapsulate(const Bounds& other);

    /// The smallest box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};
