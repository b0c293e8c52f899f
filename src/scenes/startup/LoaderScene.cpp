#include "scenes/startup/LoaderScene.h"

#include "scenes/startup/AudioManagerTemplate.h"
#include "simulation/loading/GameLoader.h"
#include "simulation/sound/AudioManager.h"

void BuildLoaderScene(GameObject& root)
{
    auto& loader = root.AddChild("GameLoader").Add<GameLoader>();
    loader.mobileTemplates = {
        AudioManagerTemplate(),
    };
}
