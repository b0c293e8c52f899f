#pragma once

/// The slot of a company: its area's index in the level, and its own index in that area.
struct Place {
    int areaID = 0;
    int placeIndex = 0;

    bool Exact(Place other) const { return areaID == other.areaID && placeIndex == other.placeIndex; }
};
