/*
 * Builds the small level that the simulation tests share and starts the game on it. RegisterScenes
 * ties BuildLevel to the scene names, and Open launches the engine, loads the current level
 * through LevelLoader and waits until Logic is ready. BuildLevel creates the objects in code and
 * wires their references by hand, with the helpers above it adding areas, companies and the
 * startup.
 */
#include "simulation/SmallLevelTest.h"

#include "engine/animation/Animation.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/loading/LevelLoader.h"
#include "simulation/loading/SceneLoader.h"
#include "simulation/parameters/Defaults.h"
#include "simulation/startups/StartupCompanyItem.h"

namespace {

using enum ParameterType;

/// Stage n is a box of 4 by 2n + 2 by 6.
BuildingModel Box(int stage)
{
    // The stage is captured by value, because the function runs after Box has returned.
    return {"Stage" + std::to_string(stage), [stage](GameObject& object) -> Component& {
                MeshBuilder mesh;
                mesh.Box(Vec3(0), {4, 2 * stage + 2, 6}, White);
                return object.Add<MeshRenderer>(mesh.Build());
            }};
}

// The area must already have its companiesParent, which AddArea sets.
void AddCompany(Area& area, int id, ParameterMap parameters)
{
    auto& company = area.companiesParent->AddChild("Company").Add<Company>();
    company.id = id;
    company.companyName = "Firm " + std::to_string(id);
    *company.defaultParameters = std::move(parameters);
    company.pack.models = {Box(0), Box(1), Box(2), Box(3)};
    GameObject& building = company.GetObject().AddChild("Building");
    // Building grows from 0 to 1 over one unit of time, destruction runs the same way back, and
    // the bounce drops from 2 to 1 within 0.2.
    building.Add<Animation>().clips = {{BuildingView::BuildClip, {{0, Vec3(0)}, {1, Vec3(1)}}},
        {BuildingView::DestructClip, {{0, Vec3(1)}, {1, Vec3(0)}}},
        {BuildingView::BounceClip, {{0, Vec3(2)}, {0.2f, Vec3(1)}}}};
    company.building = building.Add<BuildingView>();
}

Area& AddArea(Logic& logic, float moneyCost, int goldCost)
{
    auto& area = logic.GetObject().GetParent()->AddChild("Area").Add<Area>();
    // Taken before the area joins the list, so the areas get 1, 2 and 3.
    area.baseVotingShareCost = static_cast<float>(logic.areas.size() + 1);
    area.expandMoneyCost = moneyCost;
    area.expandGoldCost = goldCost;
    area.center = area.GetObject();
    // One object serves as both the complex and the parent of the companies.
    area.areaComplex = area.companiesParent = area.GetObject().AddChild("Complex");
    logic.areas.emplace_back(area);
    return area;
}

void AddStartup(Area& area)
{
    // The items belong to the area's complex, while the startup itself hangs directly under the
    // area.
    GameObject& items = area.areaComplex->AddChild("Items");
    area.startupCompany = area.GetObject().AddChild("Startup").Add<StartupCompany>();
    area.startupCompany->startupCompanyName = "stands";
    area.startupCompany->cost = 100;
    area.startupCompany->itemPeriod = 30;
    area.startupCompany->itemIncome = 15;
    area.startupCompany->center = area.startupCompany->itemsParent = items;
    for (const char* name : {"First", "Second", "Third"}) {
        GameObject& item = items.AddChild(name);
        item.Add<StartupCompanyItem>().incomeText = item.AddChild("Income").Add<WorldText>();
    }
}

// The order matters: the position in logic.areas is the area's number, and the fixture looks for
// the startup in areas[1]. Companies 0 and 1 share production, while 0 and 2 share logistic.
void AddAreas(Logic& logic)
{
    Area& first = AddArea(logic, 0, 0);
    AddCompany(first, 0, {{Production, 1, 5}, {Logistic, 1, 4}});
    AddCompany(first, 1, {{Production, 4, 5}, {Storage, 1, 2}});
    AddCompany(first, 2, {{Marketing, 1, 3}, {Logistic, 2, 4}});
    Area& second = AddArea(logic, 250.5f, 5);
    AddCompany(second, 3, {{Production, 1, 2}, {Marketing, 1, 2}});
    AddCompany(second, 4, {{Storage, 1, 2}});
    AddStartup(second);
    // This price is larger than a 32-bit int can hold.
    AddCompany(AddArea(logic, 5e9f, 9), 5, {{Production, 2, 2}});
}

} // namespace

void SmallLevelTest::BuildLevel(GameObject& root, int number)
{
    // Added ahead of the logic, because its Awake sets the ports that the level reports to.
    onlookers = root.AddChild("Onlookers").Add<Onlookers>(diary);
    root.AddChild("Defaults").Add<Defaults>().parameterDefaults = {{.type = Production}, {.type = Marketing},
        {.type = Logistic, .pClass = ParameterClass::Speed}, {.type = Storage, .pClass = ParameterClass::Speed}};

    auto& logic = root.AddChild("Logic").Add<Logic>();
    logic.levelNumber = number;
    logic.holdingPrefab = Template<Holding>::Plain("Holding");
    AddAreas(logic);

    GameObject& factory = root.AddChild("Factory");
    logic.ingotsFactory = factory.Add<IngotsFactory>();
    // Both timers are separate components on the factory's own object.
    logic.ingotsFactory->ingotsTimer = factory.Add<SingleTimer>();
    logic.ingotsFactory->prestigeTimer = factory.Add<SingleTimer>();
    root.AddChild("SceneLoader").Add<SceneLoader>();
}

void SmallLevelTest::RegisterScenes()
{
    for (const int number : LevelLoader::scenesOrder) {
        // The scene function keeps a pointer to the fixture, so the fixture has to outlive the
        // loading of its scenes.
        World::Current().RegisterScene(
            LevelLoader::scenes[number], [this, number](GameObject& root) { BuildLevel(root, number); });
    }
}

void SmallLevelTest::Open()
{
    Launch();
    // Drops what an earlier level wrote, so the diary starts with this opening.
    diary.clear();
    RegisterScenes();
    LevelLoader::LoadNextLevel(LevelDirection::Current);
    // The instance is checked first, as Level() dereferences it.
    ASSERT_TRUE(WaitUntil([] { return Logic::instance && Level().IsReady(); }));
}

void SmallLevelTest::Reopen(const std::function<void()>& meanwhile)
{
    Close();
    // Runs after closing, so that the game's last save cannot overwrite the change, and before the
    // preferences are read again.
    meanwhile();
    platform.ReloadPreferences();
    Open();
}

void SmallLevelTest::Tick(int count)
{
    for (int tick = 0; tick < count; ++tick)
        Level().Tick();
}
