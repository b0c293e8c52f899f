#include "scenes/startup/LoaderScene.h"

#include "engine/ui/Canvas.h"
#include "scenes/startup/AudioManagerTemplate.h"
#include "scenes/startup/LoaderLayout.h"
#include "simulation/loading/GameLoader.h"
#include "simulation/sound/AudioManager.h"

void BuildLoaderScene(GameObject& root)
{
    auto& loader = root.AddChild("GameLoader").Add<GameLoader>();
    LoaderLayout(loader._loadProgress).BuildIn(Canvas::Create(root, "Loader").GetObject());
    loader.mobileTemplates = {
        AudioManagerTemplate(),
    };
}
