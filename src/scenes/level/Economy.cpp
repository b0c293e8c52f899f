/*
 * Turns a level's design into a tree of game objects whose components carry the level's numbers.
 * BuildEconomy() fetches the city plan, adds the parameter table and the controller with its
 * factory, then gives each area its own object. FindDistrict() pairs an area with the district of
 * the same index and checks its room before BuildArea() hands out the plots. Company ids come from
 * one counter passed by reference through the areas, so the order of the design fixes them.
 */
#include "scenes/level/Economy.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"
#include "scenes/city/BuildingClips.h"
#include "scenes/city/CityPlan.h"
#include "scenes/city/DetailLevels.h"
#include "scenes/level/LevelDesign.h"
#include "scenes/models/Models.h"
#include "simulation/Logic.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/companies/Company.h"
#include "simulation/factory/IngotsFactory.h"
#include "simulation/holdings/Holding.h"
#include "simulation/parameters/Defaults.h"
#include "simulation/startups/StartupCompany.h"
#include "simulation/startups/StartupCompanyItem.h"

#include <fmt/core.h>

namespace {

/// Lifts a startup's card clear of its items and their floating texts.
constexpr float StartupCardHeight = 4.5f;
// Measured from the item's highest point, where its coins start.
constexpr float IncomeTextGap = 1.4f;
constexpr float IncomeTextSize = 1.7f;
constexpr Color IncomeTextColor = Color::Hex(0xFFE27A);

GameObject& AddAt(GameObject& parent, std::string name, Vec3 position)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    return object;
}

/// Turned to face the street.
GameObject& AddPlot(GameObject& parent, std::string name, Vec3 position)
{
    // The turn carries over to whatever hangs on the plot later, so item spots and the card's
    // centre are given in the plot's own space.
    GameObject& plot = AddAt(parent, std::move(name), position);
    plot.GetTransform().SetLocalRotation(Euler({0, CityPlan::Yaw, 0}));
    return plot;
}

void BuildDefaults(GameObject& root, const LevelDesign& design)
{
    auto& defaults = root.AddChild("Defaults").Add<Defaults>();
    for (const ParameterDesign& row : design.parameters) {
        // The picture's path is "parameters/" plus the type's lower-case name, so a new type needs
        // a picture under that name.
        const Sprite icon(fmt::format("parameters/{}", LowerCaseNameOf(row.type)));
        defaults.parameterDefaults.push_back({.type = row.type, .image = icon, .pClass = row.pClass});
    }
}

/// A stage's mesh is made only when the company reaches it.
BuildingPack MakePack(const CompanyDesign& design)
{
    BuildingPack pack;
    for (int stage = 0; stage < Models::StageCount; ++stage) {
        // The function runs later, when the design may be gone, so it holds its own copies of the
        // stage, trade and colour. Models are appended in stage order, which makes a model's index
        // its stage.
        pack.models.emplace_back(
            "Model", [stage, trade = design.trade, accent = design.GetColor()](GameObject& object) -> Component& {
                // The mesh is a temporary that lives until the end of this statement, and so
                // through ShowOn().
                return DetailLevels::OfBuilding(*Models::Company(trade, stage, accent)).ShowOn(object);
            });
    }
    return pack;
}

void BuildCompany(GameObject& plot, const CompanyDesign& design, int id)
{
    auto& company = plot.Add<Company>();
    company.id = id;
    company.companyName = design.name;
    company.logo = Sprite("logos/" + design.key);
    for (const CompanyParameter& parameter : design.parameters)
        company.defaultParameters->Add(parameter);
    company.pack = MakePack(design);

    // Animation and view share a child object, apart from the plot that holds the company.
    GameObject& building = plot.AddChild("Building");
    building.Add<Animation>().clips = BuildingClips();
    company.building = building.Add<BuildingView>();
}

void BuildStartupItem(GameObject& object, const SharedMesh& mesh)
{
    // Coins and text are placed from the mesh's own height, so items of any shape fit: a mesh 2
    // units high has its coins at 2 and its text at 3.4.
    const float top = mesh->bounds.Max().y;
    DetailLevels::OfBuilding(*mesh).ShowOn(object);
    auto& item = object.Add<StartupCompanyItem>();
    item.ps = AddAt(object, "Coins", {0, top, 0}).Add<ParticleSystem>();
    item.incomeText = AddAt(object, "Income", {0, top + IncomeTextGap, 0}).Add<WorldText>();
    item.incomeText->fontSize = IncomeTextSize;
    item.incomeText->color = IncomeTextColor;
}

// Derives names and pictures from the kind: "balloon" gives the name "startup_balloon", the tag
// "startup_balloon_item" and the sprites "startups/balloon" and "startups/balloon_item".
StartupCompany& BuildStartup(GameObject& plot, GameObject& itemsParent, const StartupDesign& design)
{
    auto& startup = plot.Add<StartupCompany>();
    startup.startupCompanyName = "startup_" + design.kind;
    startup.itemNameTag = startup.startupCompanyName + "_item";
    startup.logo = Sprite("startups/" + design.kind);
    startup.itemImage = Sprite("startups/" + design.kind + "_item");
    startup.cost = design.cost;
    startup.itemPeriod = design.period;
    startup.itemIncome = design.income;
    startup.center = AddAt(plot, "Center", {0, StartupCardHeight, 0});
    startup.itemsParent = itemsParent;

    int index = 0;
    // Spots are local to the items' parent. The running index gives each item its own turn in the
    // colours.
    for (const Vec3 spot : CityPlan::ItemSpots(design.items))
        BuildStartupItem(AddAt(itemsParent, "Item", spot), Models::StartupItem(design.kind, index++));
    return startup;
}

// Needs a district that FindDistrict() has accepted, since neither the plots nor the startup's
// place is checked here. Leaves `nextCompanyID` at the first id for the next area: after areas of
// 3 and 2 companies it is 5.
Area& BuildArea(GameObject& object, const AreaDesign& design, const DistrictPlan& district, int& nextCompanyID)
{
    auto& area = object.Add<Area>();
    area.baseVotingShareCost = design.baseSharePrice;
    area.expandMoneyCost = design.unlockMoney;
    area.expandGoldCost = design.unlockGold;
    area.center = AddAt(object, "Center", district.center);
    area.areaComplex = object.AddChild("Complex");
    // Switched off before anything is hung below it, so companies and startup items are inactive
    // from the start. Whoever searches for them must include inactive objects.
    area.areaComplex->SetActive(false);
    area.companiesParent = area.areaComplex->AddChild("Companies");

    auto plot = district.plots.begin();
    for (const CompanyDesign& company : design.companies)
        BuildCompany(AddPlot(*area.companiesParent, company.key, *plot++), company, nextCompanyID++);
    if (design.startup) {
        // The items get the same place and turn as the startup's plot but hang under the complex,
        // so they are switched on and off with it. The startup itself hangs from the area's
        // object.
        GameObject& items = AddPlot(*area.areaComplex, "StartupItems", *district.startup);
        area.startupCompany = BuildStartup(AddPlot(object, "Startup", *district.startup), items, *design.startup);
    }
    return area;
}

IngotsFactory& BuildFactory(GameObject& plot, const FactoryDesign& design)
{
    DetailLevels::OfBuilding(*Models::IngotsFactory()).ShowOn(plot.AddChild("Model"));
    auto& factory = plot.Add<IngotsFactory>();
    // Both timers have the same type and sit on the same object, so the factory is handed each one
    // here instead of having to tell them apart.
    factory.ingotsTimer = plot.Add<SingleTimer>();
    factory.prestigeTimer = plot.Add<SingleTimer>();
    factory.ingotsTimerMax = design.productionSeconds;
    factory.ingotsTimerDeltaSecondPerLevel = design.secondsPerUpgrade;
    factory.ingotsUpgradeSeries = design.timerSeries;
    factory.prestigeUpgradeBaseCost = design.prestigeCost;
    factory.prestigeUpgradeK = design.prestigeCostGrowth;
    factory.prestigeUpgradeSeries = design.prestigeLevels;
    return factory;
}

// Returns a reference into `plan`, which must outlive its use. Throws when the city has too few
// districts, or the district too few plots or no place for a startup that the design asks for.
const DistrictPlan& FindDistrict(const CityPlan& plan, const LevelDesign& level, std::size_t index)
{
    const AreaDesign& area = level.areas[index];
    // The index is tested first, as the other tests read that district. Spare plots are fine: 3
    // companies fit a district of 4.
    const bool fits = index < plan.districts.size() && area.companies.size() <= plan.districts[index].plots.size() &&
        (!area.startup || plan.districts[index].startup);
    if (!fits)
        throw std::invalid_argument(
            fmt::format("The city of level {} has no room for areas[{}].", level.number, index));
    return plan.districts[index];
}

} // namespace

Logic& BuildEconomy(GameObject& root, const LevelDesign& design)
{
    // Kept in scope until the function returns, so it spans the making of every component below.
    const Wiring wiring;
    const CityPlan plan = CityPlan::ForLevel(design.number);
    BuildDefaults(root, design);

    auto& logic = root.AddChild("Logic").Add<Logic>();
    logic.levelNumber = design.number;
    logic.missionCost = design.missionCost;
    logic.holdingPrefab = Template<Holding>::Plain("Holding");
    logic.ingotsFactory = BuildFactory(AddPlot(root, "IngotsFactory", plan.factory), design.factory);

    int nextCompanyID = 0;
    for (std::size_t index = 0; index < design.areas.size(); ++index) {
        GameObject& object = root.AddChild(fmt::format("Area{}", index));
        // Areas are appended in design order, so `logic.areas[i]` belongs to `design.areas[i]`;
        // BuildLevelCity() relies on that.
        logic.areas.emplace_back(
            BuildArea(object, design.areas[index], FindDistrict(plan, design, index), nextCompanyID));
    }
    return logic;
}
