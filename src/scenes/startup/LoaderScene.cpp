/*
 * Adds the GameLoader first, because the layout then stores its bar straight in that component's
 * field, and finally gives it the services' templates.
 */
#include "scenes/startup/LoaderScene.h"

#include "engine/ui/Canvas.h"
#include "scenes/startup/LoaderLayout.h"
#include "scenes/startup/ServiceTemplates.h"
#include "simulation/loading/GameLoader.h"

void BuildLoaderScene(GameObject& root)
{
    auto& loader = root.AddChild("GameLoader").Add<GameLoader>();
    LoaderLayout(loader._loadProgress).BuildIn(Canvas::Create(root, "Loader").GetObject());
    loader.mobileTemplates = ServiceTemplates();
}
