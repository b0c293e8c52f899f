#pragma once

/// The saved record of a level's ingots factory.
struct IngotsFactoryData {
    /// Timer upgrades bought.
    int ingotsLevel = 0;
    /// Prestige upgrades completed.
    int prestigeLevel = 0;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("ingotsLevel", ingotsLevel);
        visit("prestigeLevel", prestigeLevel);
    }

    template <class Reader>
    void Validate(const Reader& json) const
    {
        constexpr int Highest = 1'000'000;
        json.Check(ingotsLevel >= 0 && ingotsLevel <= Highest, "ingotsLevel", "is impossible");
        json.Check(prestigeLevel >= 0 && prestigeLevel <= Highest, "prestigeLevel", "is impossible");
    }
};
