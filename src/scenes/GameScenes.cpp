#include "scenes/GameScenes.h"

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace {

const std::string LoaderScene = "Loader";

} // namespace

void OpenGame()
{
    Resources::CheckComplete();
    World& world = World::Current();
    world.RegisterScene(LoaderScene, [](GameObject&) {});
    world.LoadScene(LoaderScene);
    world.EndFrame();
}
