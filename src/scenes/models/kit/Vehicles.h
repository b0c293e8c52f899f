#pragma once

#include "engine/render/MeshBuilder.h"

/// Each builds about the origin, nose towards +z.
namespace Vehicles {

void Car(MeshBuilder& mesh, Color color);
void Van(MeshBuilder& mesh, Color color);
void Lorry(MeshBuilder& mesh, Color color);
void Bus(MeshBuilder& mesh, Color color);
void Boat(MeshBuilder& mesh, Color color);
void Plane(MeshBuilder& mesh, Color color);

/// A pair of wheels at `z`, for a body that is `width` wide.
void Axle(MeshBuilder& mesh, float z, float width);
/// A ship's hull, 4 long and 1.7 wide, with its deck at 0.8.
void Hull(MeshBuilder& mesh, Color color);

} // namespace Vehicles

using Vehicle = void (*)(MeshBuilder&, Color);

/// With a yaw of 180 the vehicle faces the street.
void Park(MeshBuilder& mesh, Vehicle vehicle, Vec3 base, float yaw, Color color, float scale = 1);
