/*
 * Makes the sound and analytics services where no instance exists yet, requests the additive
 * scenes and calls InitLevel() last. Logic::instance must be set by then.
 */
#include "simulation/loading/SceneLoader.h"

#include "base/Log.h"
#include "simulation/Logic.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/sound/AudioManager.h"

void SceneLoader::Start()
{
    if (!AudioManager::instance && audioManagerTemplate) {
        Log::Info("EXTRA LOAD");
        Log::Guard([this] { audioManagerTemplate.Instantiate(); });
    }
    if (!GameplayAnalytics::current && analyticsTemplate)
        Log::Guard([this] { analyticsTemplate.Instantiate(); });
    for (const std::string& scene : _additiveScenes)
        World::Current().LoadSceneAdditive(scene);
    Logic::instance->InitLevel();
}
