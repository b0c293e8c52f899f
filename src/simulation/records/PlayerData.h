#pragma once

/// The saved record of which level opens when the game starts.
struct PlayerData {
    int levelNumber = 0;

    int GetLevelNumber() const { return levelNumber; }
    void SetLevelNumber(int number) { levelNumber = number; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("levelNumber", levelNumber);
    }
};
