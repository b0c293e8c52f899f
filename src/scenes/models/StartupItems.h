/*
 * Declares one free function per item, all with the same signature, so a caller can pick any of
 * them through a single function-pointer type.
 */
#pragma once

#include "engine/render/MeshBuilder.h"

/// Each builds one item about the origin.
namespace StartupItems {

void Balloon(MeshBuilder& mesh, Color color);
void BeachHut(MeshBuilder& mesh, Color color);
void Beehive(MeshBuilder& mesh, Color color);
void DronePad(MeshBuilder& mesh, Color color);
void FoodTruck(MeshBuilder& mesh, Color color);
void LemonadeStand(MeshBuilder& mesh, Color color);
void Robot(MeshBuilder& mesh, Color color);
void SolarArray(MeshBuilder& mesh, Color color);

} // namespace StartupItems
