#pragma once

#include "scenes/models/kit/Paints.h"

// What furnishes a plot. Each piece stands on `base`; sizes of ground patches are along x and z.

/// A patch of lawn, tarmac or sand, just proud of the paving.
void Patch(MeshBuilder& mesh, Vec3 center, Vec2 size, Color color);
/// A hedged lawn over the back of a plot.
void BackGarden(MeshBuilder& mesh, Color ground = Paints::Grass);
void Pool(MeshBuilder& mesh, Vec3 center, Vec2 size);
void ParkingBays(MeshBuilder& mesh, Vec3 center, int bays);

void Tree(MeshBuilder& mesh, Vec3 base, float height = 3, Color crown = Paints::Leaf);
void Fir(MeshBuilder& mesh, Vec3 base, float height = 3);
void Palm(MeshBuilder& mesh, Vec3 base, float height = 3.5);
void Bush(MeshBuilder& mesh, Vec3 base, Color color = Paints::Leaf);
/// A trough along x, planted in one colour.
void FlowerBed(MeshBuilder& mesh, Vec3 base, float length, Color bloom);

void Fence(MeshBuilder& mesh, Vec3 from, Vec3 to, Color color = White);
void StreetLamp(MeshBuilder& mesh, Vec3 base);
void Bench(MeshBuilder& mesh, Vec3 base);
/// A table with two stools under a striped parasol.
void Parasol(MeshBuilder& mesh, Vec3 base, Color color);
void Flag(MeshBuilder& mesh, Vec3 base, float height, Color color);
void Fountain(MeshBuilder& mesh, Vec3 base);
void Balloons(MeshBuilder& mesh, Vec3 base);
void Person(MeshBuilder& mesh, Vec3 base, Color shirt);

/// Three crates, one on top of two.
void Crates(MeshBuilder& mesh, Vec3 base, Color color = Paints::Wood);
/// A shipping container, 3 long along x and 1.2 high.
void Container(MeshBuilder& mesh, Vec3 base, Color color);
void Silo(MeshBuilder& mesh, Vec3 base, float radius, float height, Color cap);
/// A banded stack with a puff of steam about 1.5 above it.
void Chimney(MeshBuilder& mesh, Vec3 base, float height, Color color = Paints::Brick);
void Steam(MeshBuilder& mesh, Vec3 base, float scale = 1);
void AirConditioner(MeshBuilder& mesh, Vec3 base);
void SolarPanel(MeshBuilder& mesh, Vec3 base);
void Dish(MeshBuilder& mesh, Vec3 base, float radius, float yaw);
void Aerial(MeshBuilder& mesh, Vec3 base, float height);
/// A tower crane whose jib reaches along -x. Returns where its hook hangs.
Vec3 Crane(MeshBuilder& mesh, Vec3 base, float height, float reach, Color color);

/// A fish on a splash of water, about twice as long as its `height`.
void Fish(MeshBuilder& mesh, Vec3 base, float height, Color color);
