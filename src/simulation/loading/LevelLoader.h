#pragma once

#include "simulation/records/PlayerData.h"

#include <array>

enum class LevelDirection { Next, Current, Previous };

/// Knows the level scenes and their order, and keeps the record of which one the player is in.
class LevelLoader {
public:
    /// By level number.
    static constexpr std::array scenes{"Level_0_Mobile", "Level_1_Mobile", "Level_2_Mobile"};
    static constexpr std::array scenesOrder{0, 1, 2};

    /// The level's position in the order, or -1.
    static int GetSceneIndexByID(int sceneID);
    /// The stored record. Without a sound one, the first level is stored and marked as newly opened.
    static PlayerData GetPlayerData();

    /// Stores the level in that direction and loads its scene at the end of the frame. The order has no wrap: at
    /// either end the same level loads again. An unknown stored level leads to the first.
    static void LoadLevel(LevelDirection direction, bool trackLevelOpen);
    static void LoadNextLevel(LevelDirection direction) { LoadLevel(direction, false); }
    static void LoadNextLevelFromMission() { LoadLevel(LevelDirection::Next, true); }

    /// True once for a level that was marked as newly opened.
    static bool TryConsumeLevelOpen(int levelNumber);
};
