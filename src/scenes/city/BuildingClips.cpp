#include "scenes/city/BuildingClips.h"

namespace {

// The width serves x and z alike, so the footprint stays square to itself while the height
// changes.
constexpr Vec3 Stretched(float width, float height)
{
    return {width, height, width};
}

} // namespace

std::vector<AnimationClip> BuildingClips()
{
    constexpr Vec3 Whole = Stretched(1, 1);
    constexpr Vec3 Razed = Stretched(0.9f, 0.02f);
    // Heights overshoot before they settle: the rise passes 1.14, falls back to 0.95 and ends at
    // 1.
    return {
        {"BuildingIN", {{0, Razed}, {0.35f, Stretched(0.96f, 1.14f)}, {0.55f, Stretched(1.02f, 0.95f)}, {0.7f, Whole}}},
        {"BuildingOUT", {{0, Whole}, {0.12f, Stretched(0.98f, 1.07f)}, {0.45f, Razed}}},
        {"BuildingBOUNCE",
            {{0, Whole}, {0.08f, Stretched(1.015f, 0.93f)}, {0.2f, Stretched(0.99f, 1.05f)}, {0.32f, Whole}}},
    };
}
