/*
 * Collects the geometry of one block in two meshes, `mesh` for what shows from afar and `fine` for
 * small detail, until Finish turns them into detail levels. Points are given about the block's
 * centre, while sight lines, shoreline and paving are asked in map coordinates, so those queries
 * add the centre first. One seeded random source serves the whole block, so an extra draw changes
 * what is picked after it.
 */
#include "scenes/city/blocks/Lot.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/CityViews.h"
#include "scenes/city/DetailLevels.h"
#include "scenes/city/ground/Terrain.h"
#include "scenes/city/map/SightLines.h"
#include "scenes/models/kit/Props.h"

#include <algorithm>

namespace {

constexpr float ShortestTree = 2;

void DistantTree(MeshBuilder& mesh, Vec3 base, float height, Color crown)
{
    mesh.Lathe(base, {{0.22f * height, 0.1f * height}, {0.36f * height, 0.55f * height}, {0, height}}, crown, 5);
}

// The palm is drawn 2.8 tall and scaled, so a height of 4.2 means a scale of 1.5. The yaw comes
// from the position and costs no random draw.
void GrownPalm(MeshBuilder& mesh, Vec3 base, float height)
{
    const auto grown = mesh.At(base, base.x * 50, height / 2.8f);
    Palm(mesh, {}, 2.8f);
}

} // namespace

// The design and the sight lines are held by reference and must outlive the lot.
Lot::Lot(GameObject& city, const CityDesign& design, const SightLines& sightLines, Cell block)
    : design(design), block(block), random(static_cast<std::uint32_t>(block.x * 7919 + block.y * 104729 + design.cars)),
      object(city.AddChild("Block")), sightLines(sightLines)
{
    object.GetTransform().SetLocalPosition(OnGround(CityMap::CenterOf(block)));
}

bool Lot::IsDistant() const
{
    const Vec3 center = CityPlan::ToWorld(CityMap::CenterOf(block));
    return !CityViews::NearGround.Contains({center.x, center.z});
}

float Lot::GetHeadroom(Vec2 point, float radius) const
{
    return sightLines.GetHeadroom(CityMap::CenterOf(block) + point, radius);
}

bool Lot::IsOpen(Vec2 point, float margin) const
{
    const Vec2 onMap = CityMap::CenterOf(block) + point;
    // Offshore distance is negative on land, so the point must lie more than `margin` inland.
    return Terrain::GetOffshore(design.map, onMap) < -margin && design.map.DistanceToPaving(onMap) > margin;
}

Rect Lot::GetReach() const
{
    // Looks up the street on one edge: from junction (0, 0), heading (0, 1) is the low x side and
    // heading (1, 0) the low z side.
    const auto reach = [&](Cell junction, Cell heading) {
        return design.map.HasStreet(block + junction, heading) ? CityMap::HalfBlock - 0.6f : CityMap::Pitch / 2 - 1;
    };
    return Rect::FromCorners(
        {-reach({0, 0}, {0, 1}), -reach({0, 0}, {1, 0})}, {reach({1, 0}, {0, 1}), reach({0, 1}, {1, 0})});
}

void Lot::Cover(Color color)
{
    mesh.Box({}, {2 * CityMap::HalfBlock, CoverHeight, 2 * CityMap::HalfBlock}, color);
}

void Lot::PlantTree(Vec2 point, float height)
{
    // A height of 4 becomes 3.4 to 4.8 before the headroom caps it; a headroom of 1.5 means no
    // tree.
    height = std::min(height * random.Range(0.85f, 1.2f), GetHeadroom(point, 0.5f));
    if (height < ShortestTree)
        return;
    const Color crown = Pick(design.crowns);
    if (IsDistant())
        DistantTree(mesh, OnGround(point), height, crown);
    else if (design.climate == Climate::Tropical && Chance(0.75f))
        GrownPalm(mesh, OnGround(point), height);
    else if (design.climate == Climate::Temperate && Chance(0.22f))
        Fir(mesh, OnGround(point), height);
    else
        Tree(mesh, OnGround(point), height, crown);
}

void Lot::AddPeople(Vec2 around, int count, float ground)
{
    for (int person = 0; person < count; ++person) {
        // Steps of 0.7 less two jitters of 0.25 keep neighbours at least 0.2 apart.
        const Vec2 point = around + Vec2(0.7f * static_cast<float>(person), 0) + Jitter(0.25f);
        Person(fine, OnGround(point, ground), Paints::Toy(random.Range(0, 6)));
    }
}

void Lot::AddRotor(SharedMesh rotor, Vec3 hub, float degreesPerSecond)
{
    GameObject& part = object.AddChild("Rotor");
    part.GetTransform().SetLocalPosition(hub);
    part.Add<MeshRenderer>(std::move(rotor), Shadow::None);
    // The duration is in seconds per turn, so the speed must not be zero. Linear easing keeps the
    // pace even where one loop meets the next.
    Tweens::LocalRotateBy(part.GetTransform(), {0, 0, 360}, 360 / degreesPerSecond)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

void Lot::Finish()
{
    DetailLevels levels = DetailLevels::OfBuilding(*mesh.Build(), *fine.Build());
    if (IsDistant())
        levels.fine.reset();
    levels.ShowOn(object, Shadow::Cast, true);
}
