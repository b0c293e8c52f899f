#include "simulation/loading/GameLoader.h"

#include "base/Log.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "simulation/loading/LevelLoader.h"

namespace {

constexpr Seconds FirstPause{0.01f};
constexpr Seconds StepPause{0.1f};
/// Keeps the loader from flashing by when it has nothing to make.
constexpr int IdleSteps = 5;

} // namespace

Routine GameLoader::Load()
{
    co_await FirstPause;
    for (const Template<Component>& next : templates) {
        // A service that cannot be made must not keep the player on the loading screen.
        Log::Guard([&] { next.Instantiate(); });
        Advance();
        co_await StepPause;
    }
    for (int stepsLeft = templates.empty() ? IdleSteps + 1 : 1; stepsLeft > 0; --stepsLeft) {
        Advance();
        co_await StepPause;
    }
    LevelLoader::LoadNextLevel(LevelDirection::Current);
}

void GameLoader::Advance()
{
    ++counter;
    if (_loadProgress)
        _loadProgress->fillAmount = Clamp01(static_cast<float>(counter) / static_cast<float>(templates.size() + 2));
}
