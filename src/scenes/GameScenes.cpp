/*
 * Stops the start with an exception if an asset is missing, then registers the loader and a scene
 * for each level in the loading order, and opens the loader.
 */
#include "scenes/GameScenes.h"

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "scenes/level/LevelScene.h"
#include "scenes/startup/LoaderScene.h"
#include "services/ServiceSettings.h"
#include "services/store/ShopCatalog.h"
#include "services/watchdog/Watchdog.h"
#include "simulation/loading/LevelLoader.h"

namespace {

const std::string LoaderScene = "Loader";

} // namespace

void OpenGame()
{
    Resources::CheckComplete();
    // Read now, so that a fault in either stops the start with its message.
    ServiceSettings::Current();
    ShopCatalog::Current();
    World& world = World::Current();
    world.RegisterScene(LoaderScene, BuildLoaderScene);
    // Each builder captures its own copy of `level`, because it runs long after the loop has moved
    // on.
    for (const int level : LevelLoader::scenesOrder)
        world.RegisterScene(LevelLoader::scenes[level], [level](GameObject& root) { BuildLevelScene(root, level); });
    Halvek::Watchdog::StartAfterFirstScene();
    world.LoadScene(LoaderScene);
    world.EndFrame();
}
