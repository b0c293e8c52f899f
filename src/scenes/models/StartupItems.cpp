/*
 * Models the items that startups put up, one function for each kind. They share the signature that
 * the item table in Models.cpp expects, and `color` tells items of a kind apart. Where a function
 * keeps the result of At(), the shapes that follow use that frame until the variable goes out of
 * scope, so the order of lines and braces matters.
 */
#include "scenes/models/StartupItems.h"

#include "scenes/models/kit/Kit.h"

using namespace Paints;

namespace StartupItems {

void Balloon(MeshBuilder& mesh, Color color)
{
    mesh.Frustum({}, 0.38, 0.48, 0.55, Wood, 6);
    for (float side : BothSides)
        mesh.Beam({side * 0.35, 0.5, 0}, {side * 0.42, 1.3, 0}, 0.07, Bark, 3);
    // The flame reaches from 0.75 to 1.2, where the envelope's mouth begins.
    mesh.Cone({0, 0.75, 0}, 0.16, 0.45, {Orange, 1}, 4);
    mesh.Lathe(
        {}, {{0.42, 1.2}, {1.15, 2.1}, {1.42, 2.9}, {1.25, 3.6}, {0.7, 4.1}, {0, 4.25}}, {color, 0.15}, 12, White);
}

void BeachHut(MeshBuilder& mesh, Color color)
{
    mesh.Box({}, {2.4, 0.2, 2.8}, Wood);
    // Five planks of 0.38 make 1.9, the width of the gable above. Even ones take the colour, so
    // both outer planks match.
    for (int plank = 0; plank < 5; ++plank)
        mesh.Box({Spread(plank, 5, 0.38), 0.2, 0.3}, {0.38, 1.5, 1.8}, plank % 2 == 0 ? color : White);
    mesh.Panel({0, 0.2, -0.64}, {0.75, 1.25}, color.Darker(0.35));
    Dot(mesh, {0, 1.1, -0.68}, 0.2, LitGlass, 6);
    Cutout(mesh, {0, 1.7, 0.3}, {{-0.95, 0}, {0.95, 0}, {0, 0.7}}, 1.8, White);
    // The outline runs along the roof's lower edge and back along the upper one, 0.22 higher. It
    // reaches 1.2 to each side, 0.25 past the walls.
    Cutout(mesh, {0, 1.7, 0.25}, {{-1.2, -0.18}, {0, 0.7}, {1.2, -0.18}, {1.2, 0.04}, {0, 0.92}, {-1.2, 0.04}}, 2.2,
        color);
    Cutout(mesh, {0.85, 0.2, -0.9}, {{-0.12, 0}, {0.12, 0}, {0.22, 0.7}, {0, 1.35}, {-0.22, 0.7}}, 0.08, Orange);
}

void Beehive(MeshBuilder& mesh, Color color)
{
    mesh.Cylinder({}, 1.25, 0.35, Wood);
    mesh.Cone({0, 2.05, 0}, 0.5, 0.4, color, 4);
    // Each ring starts at the radius and height where the one below ends, so a change to one must
    // be made in its neighbour too.
    mesh.Lathe({}, {{0.85, 0.35}, {1.05, 0.65}, {0.9, 0.95}}, Yellow);
    mesh.Lathe({}, {{0.9, 0.95}, {1, 1.2}, {0.72, 1.5}}, Gold.color.Darker(0.08));
    mesh.Lathe({}, {{0.72, 1.5}, {0.72, 1.8}, {0, 2.2}}, Yellow);
    Drum(mesh, {0, 0.68, -0.85}, 0.26, 0.3, Bark, 6);
    // From here to the end, coordinates are the bee's own, so parts of the hive belong above this
    // line.
    const auto bee = mesh.At({-0.9, 2.3, -0.5}, -20, 1.3);
    for (int band = 0; band < 3; ++band)
        mesh.Box({Spread(band, 3, 0.2), 0, 0}, {0.2, 0.36, 0.36}, band == 1 ? Ink : Yellow);
    mesh.TaperedBox({0, 0.36, 0}, {0.1, 0.2, 0.1}, {0.3, 0.8}, White);
}

void DronePad(MeshBuilder& mesh, Color color)
{
    mesh.Cylinder({}, 1.45, 0.15, {Yellow, 0.3});
    mesh.Disc({0, 0.19, 0}, 1.22, Slate);
    mesh.Box({0, 0.19, 0}, Vec3(0.7), Wood);
    mesh.Beam({0, 0.8, 0}, {0, 1.3, 0}, 0.08, Ink, 3);
    mesh.Sphere({0, 1.5, 0}, {0.55, 0.35, 0.6}, color, 6);
    for (int arm = 0; arm < 4; ++arm) {
        // Made anew for each arm, so the turns don't add up: 45, 135, 225 and 315 degrees. Arm and
        // rotor both use 1.15 as their reach.
        const auto turned = mesh.At({0, 1.5, 0}, 45 + 90.0f * arm);
        mesh.Beam({}, {0, 0.2, 1.15}, 0.15, White, 3);
        mesh.Disc({0, 0.33, 1.15}, 0.52, Pastel(Water));
        mesh.Cone({0, 0.33, 1.15}, 0.15, 0.16, color, 4);
    }
}

void FoodTruck(MeshBuilder& mesh, Color color)
{
    // Vehicles face +z, so a quarter turn brings the van's flank, with its hatch, to the front.
    Park(mesh, Vehicles::Van, {0, 0, 0.4}, -90, color);
    mesh.Panel({0.5, 0.85, -0.29}, {1.3, 0.5}, Lamplight);
    {
        // Halves the awning, from 3.4 to 1.7 wide. The braces end the scaling before the burger is
        // made.
        const auto shallow = mesh.At({0.5, 1.25, -0.25}, Vec3(0), Vec3(0.5));
        Awning(mesh, {}, 3.4, color);
    }
    const auto burger = mesh.At({0.5, 1.58, 0.45});
    mesh.Lathe({}, {{0.5, 0}, {0.62, 0.18}}, Crust, 7);
    mesh.Lathe({}, {{0.66, 0.18}, {0.66, 0.36}}, Bark, 7);
    mesh.Disc({0, 0.36, 0}, 0.76, Leaf, 7);
    mesh.Dome({0, 0.36, 0}, {0.64, 0.48, 0.64}, Crust.Lighter(0.15), 7);
}

void LemonadeStand(MeshBuilder& mesh, Color color)
{
    mesh.Box({}, {2.2, 0.8, 1.2}, Yellow);
    mesh.Box({0, 0.8, 0}, {2.4, 0.1, 1.45}, White);
    Signboard(mesh, {0, 0.15, -0.5}, {1.5, 0.5}, White, color);
    mesh.Frustum({-0.5, 0.9, -0.4}, 0.22, 0.16, 0.45, Lamplight, 5);
    for (float side : BothSides) {
        mesh.Beam({side * 1.05, 0.9, 0.4}, {side * 1.05, 2.2, 0.4}, 0.12, White);
        // The same awning is made twice, the second time turned by 180 degrees, so the two slopes
        // fall to opposite sides.
        const auto slope = mesh.At({0, 0, 0.3}, side < 0 ? 0 : 180);
        Awning(mesh, {0, 1.6, 0}, 2.4, color);
    }
    // Tips the upright spindle by 75 degrees, so the lemon lies almost on its side.
    const auto lemon = mesh.At({0, 2.65, 0.3}, Vec3(0, 0, 75));
    mesh.Lathe({}, {{0, -0.72}, {0.42, -0.3}, {0.42, 0.3}, {0, 0.72}}, Yellow, 6);
}

void Robot(MeshBuilder& mesh, Color color)
{
    mesh.TaperedBox({0, 0.55, 0}, {1.1, 1.1, 0.9}, {1.4, 1}, color);
    Dot(mesh, {0, 1.15, -0.52}, 0.26, Lamplight, 6);
    mesh.ClosedBox({0, 1.75, 0}, {1.3, 0.9, 1}, White);
    mesh.Box({0, 1.65, 0}, {0.4, 0.1, 0.4}, Slate);
    mesh.Panel({0, 1.92, -0.54}, {1.05, 0.56}, Ink);
    Aerial(mesh, {0, 2.65, 0}, 0.45);
    for (float side : BothSides) {
        mesh.TaperedBox({side * 0.4, 0, 0}, {0.5, 0.55, 1.2}, {0.4, 0.7}, Slate);
        Dot(mesh, {side * 0.25, 2.2, -0.58}, 0.15, {Water, 0.4}, 6);
        // The sign of `side` also moves the arm up or down: with sides of -1 and 1, the hands end
        // at 0.95 and 1.85, one lowered and one raised. The box below follows the same rule.
        mesh.Beam({side * 0.6, 1.4, 0}, {side * 1.15, 1.4 + side * 0.45, -0.15}, 0.22, Steel);
        mesh.ClosedBox({side * 1.15, 1.25 + side * 0.5, -0.15}, Vec3(0.38), color);
    }
}

void SolarArray(MeshBuilder& mesh, Color color)
{
    mesh.Box({}, {2.8, 0.12, 2.8}, Concrete);
    mesh.Box({1, 0.12, -1.1}, {0.5, 0.45, 0.4}, color);
    // Stretches the panel and sets it on top of the 0.12 high base.
    const auto enlarged = mesh.At({0, 0.12, 0.2}, Vec3(0), {1.45, 1.7, 1.7});
    SolarPanel(mesh, {});
}

} // namespace StartupItems
