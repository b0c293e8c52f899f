#pragma once

#include "base/Ref.h"

class GameObject;

/// The parts of a city's scenery that the game points at.
struct City {
    /// They keep coming into view, wherever the player looks.
    Ref<GameObject> offerCar;
    Ref<GameObject> plane;
};

/// Builds all of a level's city that is there from the start: ground, streets, scenery, traffic and light.
City BuildCity(GameObject& root, int level);

/// Lays out an area's ground: fenced empty lots, which give way to `areaComplex` whenever that is shown, and inside it
/// the yard of a startup with that many items.
void BuildDistrictGround(GameObject& area, GameObject& areaComplex, int level, int areaIndex, int startupItems);
