#pragma once

#include "scenes/models/kit/Paints.h"
#include "scenes/models/kit/Site.h"

constexpr float StoreyHeight = 2.2;

enum class Glazing { None, Framed, Ribbon, Curtain };
/// What the ground floor shows to the street.
enum class Entrance { None, Door, Shop, Garage, Lobby };
enum class Roof { Flat, Garden, Gable, FrontGable, Hip, Mansard, Barrel, Sawtooth };

/// One rectangular body of a building. Its trim and roof take the company's colour unless `trim` is given.
struct Block {
    /// The centre of its footprint.
    Vec3 at;
    /// Width and depth.
    Vec2 size;
    int storeys = 1;
    Color wall = Paints::Cream;
    Glazing glazing = Glazing::Framed;
    Entrance entrance = Entrance::None;
    Roof roof = Roof::Flat;
    std::optional<Color> trim = std::nullopt;

    float Height() const { return storeys * StoreyHeight; }
    /// How far the roof's ridge or deck lies above the walls.
    float RoofRise() const;
    /// A point at the height of the ridge or deck, measured from its centre.
    Vec3 Top(float x = 0, float z = 0) const { return at + Vec3(x, Height() + RoofRise(), z); }
    /// A point on the street wall, measured from the middle of its foot.
    Vec3 Front(float x = 0, float y = 0) const { return at + Vec3(x, y, -size.y / 2); }
};

/// Builds the block and returns it, so that more can be placed on it.
Block Raise(Site& site, const Block& block);
/// The roof of a block, about the origin.
void BuildRoof(MeshBuilder& mesh, const Block& block, Color color);

/// These hang on a wall that faces -z; `base` is the middle of their lower edge.
void FramedWindow(MeshBuilder& mesh, Vec3 base, Vec2 size, Paint glass);
void Door(MeshBuilder& mesh, Vec3 base, Color color);
void Awning(MeshBuilder& mesh, Vec3 base, float width, Color color);
/// A board with a line of make-believe lettering.
void Signboard(MeshBuilder& mesh, Vec3 base, Vec2 size, Color color, Paint letters);

/// A round storey: a ring of glass under a coloured rim. Returns the centre of its top.
Vec3 RoundStorey(MeshBuilder& mesh, Vec3 base, float radius, Color wall, Color rim);
