#pragma once

#include "base/Random.h"
#include "scenes/city/map/CityDesign.h"
#include "scenes/models/kit/Site.h"

class GameObject;
class SightLines;

/// One block of a city while it is being built on. Points are (x, z) from the block's centre.
class Lot {
public:
    Lot(GameObject& city, const CityDesign& design, const SightLines& sightLines, Cell block);

    const CityDesign& design;
    const Cell block;
    /// The same for this block every time.
    RandomSource random;
    Site mesh{0, White};
    /// For what is too small to be seen in the far view.
    MeshBuilder fine;

    /// Only the far view reaches it.
    bool IsDistant() const;
    float GetHeadroom(Vec2 point, float radius) const;
    /// Dry, and that far from any paving.
    bool IsOpen(Vec2 point, float margin) const;
    /// The block's ground, widened on the sides that have no street.
    Rect GetReach() const;

    bool Chance(float probability) { return random.Value() < probability; }
    Vec2 Jitter(float reach) { return Vec2{random.Range(-reach, reach), random.Range(-reach, reach)}; }

    template <class Choices>
    auto Pick(const Choices& choices)
    {
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    }

    /// Covers the block's ground.
    void Cover(Color color);
    /// A tree that suits the city, cut down to the headroom; none where there is too little.
    void PlantTree(Vec2 point, float height = 4);
    /// A few people standing about.
    void AddPeople(Vec2 around, int count, float ground = CoverHeight);
    /// A part that turns about its z axis for ever.
    void AddRotor(SharedMesh rotor, Vec3 hub, float degreesPerSecond);

    /// Puts what was built into the scene.
    void Finish();

    static constexpr float CoverHeight = 0.08f;

private:
    GameObject& object;
    const SightLines& sightLines;
};
