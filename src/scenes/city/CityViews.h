#pragma once

#include "engine/math/Math.h"

/// The angles, in degrees, and the sizes, in world units, that the cameras and the city's layout agree on.
namespace CityViews {

/// The bound of the camera rig's x and z.
constexpr float PanRange = 70;
/// Horizontal. A long lens makes the city look like a model on a table.
constexpr float FieldOfView = 20;

constexpr float CityPitch = 48;
constexpr float CityWidth = 54;

constexpr float FarPitch = 56;
constexpr float FarWidth = 150;

/// The holding window's camera stands diagonally off a building, so only this yaw has the building in the middle.
constexpr float CloseUpYaw = 45;
constexpr float CloseUpPitch = 28;
/// The heights of the screen between which the company and holding windows show the building.
constexpr float CloseUpBottom = 0.62f;
constexpr float CloseUpTop = 0.91f;

/// The ground, along x and z, that the city view and the close-ups can reach, and that the far view can.
constexpr Rect NearGround{-122, -135, 244, 320};
constexpr Rect FarGround{-200, -250, 400, 638};

} // namespace CityViews
