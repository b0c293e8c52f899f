#pragma once

#include "engine/render/Mesh.h"

#include <string_view>

/// Everything that stands or moves in a city. Models rest on y = 0, centred on their origin; buildings face -z and
/// vehicles +z. Every call builds a new mesh, so keep it and share it.
namespace Models {

constexpr int StageCount = 4;
/// The side of the square that a company or the factory paves and stands on.
constexpr float PlotSize = 14;
/// The side of the square that holds a startup item.
constexpr float ItemSize = 3;

std::vector<std::string_view> TradeNames();
std::vector<std::string_view> StartupKinds();

/// Throws `std::invalid_argument` for an unknown trade or stage.
SharedMesh Company(std::string_view trade, int stage, Color accent);
SharedMesh IngotsFactory();
/// Items of one kind differ in colour by their `index`. Throws `std::invalid_argument` for an unknown kind.
SharedMesh StartupItem(std::string_view kind, int index = 0);

SharedMesh Car(Color color);
SharedMesh Van(Color color);
SharedMesh Lorry(Color color);
SharedMesh Bus(Color color);
SharedMesh Boat(Color color);
SharedMesh Plane(Color color);

} // namespace Models
