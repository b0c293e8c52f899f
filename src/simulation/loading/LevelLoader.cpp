/*
 * Steps through scenesOrder from the stored level, saves the result and then loads its scene. A
 * newly opened level is also marked in pendingLevelOpen, which the first matching
 * TryConsumeLevelOpen() clears.
 */
#include "simulation/loading/LevelLoader.h"

#include "base/AppState.h"
#include "engine/scene/World.h"
#include "simulation/records/RecordStore.h"

#include <algorithm>

namespace {

AppState<std::optional<int>> pendingLevelOpen;

int StepOf(LevelDirection direction)
{
    return direction == LevelDirection::Next ? 1 : direction == LevelDirection::Previous ? -1 : 0;
}

} // namespace

int LevelLoader::GetSceneIndexByID(int sceneID)
{
    const auto found = std::ranges::find(scenesOrder, sceneID);
    return found == scenesOrder.end() ? -1 : static_cast<int>(found - scenesOrder.begin());
}

PlayerData LevelLoader::GetPlayerData()
{
    if (const std::optional<PlayerData> stored = RecordStore::Load<PlayerData>(RecordStore::PlayerKey))
        return *stored;
    const PlayerData player{.levelNumber = scenesOrder.front()};
    RecordStore::Save(RecordStore::PlayerKey, player);
    *pendingLevelOpen = player.GetLevelNumber();
    return player;
}

void LevelLoader::LoadLevel(LevelDirection direction, bool trackLevelOpen)
{
    PlayerData player = GetPlayerData();
    const int oldLevel = player.GetLevelNumber();
    const int last = static_cast<int>(scenesOrder.size()) - 1;
    // An unknown level has position -1, so a step of 1 gives 0 and smaller steps are clamped to 0.
    // From position 2, Next gives 3, clamped to 2.
    const int newLevel = scenesOrder[std::clamp(GetSceneIndexByID(oldLevel) + StepOf(direction), 0, last)];
    player.SetLevelNumber(newLevel);
    RecordStore::Save(RecordStore::PlayerKey, player);
    // At the end of the order Next gives the same level, which is not marked as newly opened.
    if (trackLevelOpen && newLevel != oldLevel)
        *pendingLevelOpen = newLevel;
    World::Current().LoadScene(scenes[newLevel]);
}

bool LevelLoader::TryConsumeLevelOpen(int levelNumber)
{
    // An empty mark equals no level number, and a mark for another level is kept.
    if (*pendingLevelOpen != levelNumber)
        return false;
    pendingLevelOpen->reset();
    return true;
}
