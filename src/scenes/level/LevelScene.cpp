/*
 * Assembles a level's scene under one root, each step using what the earlier ones return: the
 * design feeds the economy, its Logic goes to the city, and the city to the screens. The design is
 * local, so nothing built here may keep a reference to it.
 */
#include "scenes/level/LevelScene.h"

#include "scenes/level/Economy.h"
#include "scenes/level/LevelCity.h"
#include "scenes/level/LevelDesign.h"
#include "scenes/screens/LevelScreensLayout.h"
#include "scenes/startup/AudioManagerTemplate.h"
#include "scenes/startup/LoadingCurtain.h"
#include "scenes/startup/ServiceTemplates.h"
#include "scenes/tutorial/TutorialScene.h"
#include "services/reminder/NotificationsManager.h"
#include "simulation/loading/SceneLoader.h"
#include "simulation/sound/AudioManager.h"

namespace {

void BuildSceneLoader(GameObject& root)
{
    auto& loader = root.AddChild("SceneLoader").Add<SceneLoader>();
    loader.audioManagerTemplate = AudioManagerTemplate();
    loader.analyticsTemplate = AnalyticsTemplate();
}

} // namespace

void BuildLevelScene(GameObject& root, int level)
{
    const LevelDesign design = LevelDesign::Load(level);
    Logic& logic = BuildEconomy(root, design);
    const City city = BuildLevelCity(root, logic, design);
    GUIManager& gui = BuildLevelScreens(root, city);
    // Level 0 alone gets the tutorial, which needs both the logic and the finished screens.
    if (level == 0)
        BuildTutorial(root, logic, gui);
    root.AddChild("NotificationsManager").Add<NotificationsManager>();
    BuildSceneLoader(root);
    BuildLoadingCurtain(root);
}
