/*
 * Makes the city's meshes by name or by direct call. Two tables pair names with build functions;
 * Find() picks one, and OnPlot() or Alone() runs it and returns the finished mesh. Buildings go
 * through OnPlot(), which paves the plot first, while startup items and vehicles stand alone. The
 * same tables supply the names that level files are checked against.
 */
#include "scenes/models/Models.h"

#include "scenes/models/IngotsFactory.h"
#include "scenes/models/StartupItems.h"
#include "scenes/models/kit/Kit.h"
#include "scenes/models/trades/Trades.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// `Build` is a function type, so one template serves both tables although their functions take
// different arguments.
template <typename Build>
struct Recipe {
    std::string_view name;
    Build* build;
};

// The names are the values of "trade" in level files, so renaming one breaks the files that use
// it.
constexpr Recipe<void(Site&)> TradeRecipes[] = {
    {"airline", Trades::Airline},
    {"aquarium", Trades::Aquarium},
    {"bakery", Trades::Bakery},
    {"bank", Trades::Bank},
    {"cafe", Trades::Cafe},
    {"carworks", Trades::Carworks},
    {"cinema", Trades::Cinema},
    {"clinic", Trades::Clinic},
    {"dairy", Trades::Dairy},
    {"depot", Trades::Depot},
    {"energy", Trades::Energy},
    {"fishery", Trades::Fishery},
    {"florist", Trades::Florist},
    {"hotel", Trades::Hotel},
    {"icecream", Trades::IceCream},
    {"radio", Trades::Radio},
    {"rocketry", Trades::Rocketry},
    {"sawmill", Trades::Sawmill},
    {"shipyard", Trades::Shipyard},
    {"software", Trades::Software},
    {"stadium", Trades::Stadium},
    {"toyworks", Trades::Toyworks},
};

constexpr Recipe<void(MeshBuilder&, Color)> ItemRecipes[] = {
    {"apiary", StartupItems::Beehive},
    {"balloon", StartupItems::Balloon},
    {"beach", StartupItems::BeachHut},
    {"drone", StartupItems::DronePad},
    {"foodtruck", StartupItems::FoodTruck},
    {"lemonade", StartupItems::LemonadeStand},
    {"robot", StartupItems::Robot},
    {"solar", StartupItems::SolarArray},
};

// The views point at string literals in the tables, so they stay valid after the call.
std::vector<std::string_view> Names(const auto& recipes)
{
    std::vector<std::string_view> names;
    for (const auto& recipe : recipes)
        names.push_back(recipe.name);
    return names;
}

// Matches the exact name and returns the plain function pointer. An unknown name throws, so the
// result is never null.
auto Find(const auto& recipes, std::string_view name)
{
    const auto found = std::ranges::find_if(recipes, [&](const auto& recipe) { return recipe.name == name; });
    if (found == std::end(recipes))
        throw std::invalid_argument(fmt::format("There is no model for \"{}\"", name));
    return found->build;
}

constexpr float KerbHeight = 0.2;

// Each slab is (14 - 0.5) / 6 = 2.25 wide, which leaves a rim of 0.25 on every side. The slabs lie
// 0.04 above the box, and odd sums of row and column are darker, as on a chessboard.
void Pave(MeshBuilder& mesh)
{
    constexpr int Slabs = 6;
    constexpr float Slab = (Models::PlotSize - 0.5f) / Slabs;
    mesh.Box({}, {Models::PlotSize, KerbHeight - 0.04, Models::PlotSize}, Paints::Marble);
    for (int row = 0; row < Slabs; ++row)
        for (int column = 0; column < Slabs; ++column)
            mesh.Floor({Spread(column, Slabs, Slab), KerbHeight, Spread(row, Slabs, Slab)}, Vec2(Slab),
                Paints::Paving.Darker((row + column) % 2 * 0.04));
}

SharedMesh OnPlot(void (*build)(Site&), int stage, Color accent)
{
    Site site(stage, accent);
    Pave(site);
    // Lifts what follows onto the paving for as long as this variable lives, so it must come after
    // Pave() and keep its name.
    const auto paving = site.At({0, KerbHeight, 0});
    build(site);
    return site.Build();
}

SharedMesh Alone(void (*build)(MeshBuilder&, Color), Color color)
{
    MeshBuilder mesh;
    build(mesh, color);
    return mesh.Build();
}

} // namespace

namespace Models {

std::vector<std::string_view> TradeNames()
{
    return Names(TradeRecipes);
}

std::vector<std::string_view> StartupKinds()
{
    return Names(ItemRecipes);
}

SharedMesh Company(std::string_view trade, int stage, Color accent)
{
    // Stages run from 0 to 3. This is checked before the trade, so when both are wrong the stage
    // is reported.
    if (stage < 0 || stage >= StageCount)
        throw std::invalid_argument(fmt::format("There is no stage {} of \"{}\"", stage, trade));
    return OnPlot(Find(TradeRecipes, trade), stage, accent);
}

SharedMesh IngotsFactory()
{
    // The factory has no stages of its own, so stage and accent are fixed.
    return OnPlot(BuildIngotsFactory, 0, Paints::Blue);
}

SharedMesh StartupItem(std::string_view kind, int index)
{
    return Alone(Find(ItemRecipes, kind), Paints::Toy(index));
}

SharedMesh Car(Color color)
{
    return Alone(Vehicles::Car, color);
}

SharedMesh Van(Color color)
{
    return Alone(Vehicles::Van, color);
}

SharedMesh Lorry(Color color)
{
    return Alone(Vehicles::Lorry, color);
}

SharedMesh Bus(Color color)
{
    return Alone(Vehicles::Bus, color);
}

SharedMesh Boat(Color color)
{
    return Alone(Vehicles::Boat, color);
}

SharedMesh Plane(Color color)
{
    return Alone(Vehicles::Plane, color);
}

} // namespace Models
