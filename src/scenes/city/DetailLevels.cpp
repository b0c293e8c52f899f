/*
 * Splits a mesh into a bulk that is always drawn and fine faces that are left out of wide views,
 * then gives an object a renderer for each. For buildings it also drops the faces that no listed
 * view direction can meet.
 */
#include "scenes/city/DetailLevels.h"

#include "engine/render/MeshMerging.h"
#include "engine/scene/GameObject.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/CityViews.h"

#include <algorithm>

namespace {

constexpr float FineArea = 0.13f;

/// Pitch and yaw at the corners of the cameras' widest view, in the close-up, and of the sun.
constexpr std::array ViewAngles{Vec2(20, -25), Vec2(20, 25), Vec2(82, -52), Vec2(82, 52),
    Vec2(CityViews::CloseUpPitch, CityViews::CloseUpYaw), Vec2(40, 63)};

// A face can be seen if its normal points against at least one of the directions. All of them look
// downwards, so an underside, with its normal straight down, is never seen.
bool IsEverSeen(Vec3 normal)
{
    static const auto directions = [] {
        std::array<Vec3, ViewAngles.size()> all{};
        std::ranges::transform(ViewAngles, all.begin(), [](Vec2 angles) {
            // The mesh has not been turned to the streets yet, so the directions are turned back
            // instead: the close-up's yaw of 45 becomes 15.
            return Euler({angles.x, angles.y - CityPlan::Yaw, 0}) * Vec3(0, 0, 1);
        });
        return all;
    }();
    return std::ranges::any_of(directions, [&](Vec3 direction) { return glm::dot(normal, direction) < 0; });
}

/// The ground must stay closed, however small its pieces.
bool IsFine(const Face& face)
{
    return face.area < FineArea && face.corner.y > 0;
}

SharedMesh Share(Mesh mesh)
{
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace

DetailLevels DetailLevels::Of(const Mesh& mesh)
{
    Mesh bulk;
    Mesh fine;
    AppendFaces(bulk, mesh, std::not_fn(IsFine));
    AppendFaces(fine, mesh, IsFine);
    return {Share(std::move(bulk)), Share(std::move(fine))};
}

DetailLevels DetailLevels::OfBuilding(const Mesh& mesh, const Mesh& small)
{
    Mesh bulk;
    Mesh fine;
    AppendFaces(bulk, mesh, [](const Face& face) { return !IsFine(face) && IsEverSeen(face.normal); });
    AppendFaces(fine, mesh, [](const Face& face) { return IsFine(face) && IsEverSeen(face.normal); });
    AppendFaces(fine, small, [](const Face& face) { return IsEverSeen(face.normal); });
    return {Share(std::move(bulk)), Share(std::move(fine))};
}

MeshRenderer& DetailLevels::ShowOn(GameObject& object, Shadow shadow, bool isStatic) const
{
    MeshRenderer& main = object.Add<MeshRenderer>(bulk, shadow);
    main.isStatic = isStatic;
    if (fine && !fine->indices.empty()) {
        // Only a cast shadow needs the fine faces. A patch already comes with the bulk and would
        // otherwise be drawn twice.
        MeshRenderer& details = object.Add<MeshRenderer>(fine, shadow == Shadow::Cast ? shadow : Shadow::None);
        details.isStatic = isStatic;
        // This is 81 units, between the city view's 54 and the far view's 150, so the details
        // vanish on the way out.
        details.maxViewWidth = 1.5f * CityViews::CityWidth;
    }
    return main;
}
