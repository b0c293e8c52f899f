#pragma once

#include "engine/math/Color.h"
#include "simulation/parameters/CompanyParameter.h"

#include <optional>
#include <string>
#include <vector>

class JsonReader;

struct CompanyDesign {
    /// Names its logo, "logos/<key>", and its object.
    std::string key;
    std::string name;
    /// Which buildings it grows through.
    std::string trade;
    /// "#RRGGBB".
    std::string color;
    std::vector<CompanyParameter> parameters;

    Color GetColor() const;

    void Fields(JsonReader& visit);
    void Validate(const JsonReader& json) const;
};

struct StartupDesign {
    /// Names its model, its pictures and its texts.
    std::string kind;
    /// The price of the first item.
    float cost = 0;
    /// Each item earns `income` every `period` seconds.
    float period = 0;
    float income = 0;
    int items = 0;

    void Fields(JsonReader& visit);
    void Validate(const JsonReader& json) const;
};

struct AreaDesign {
    float baseSharePrice = 0;
    float unlockMoney = 0;
    int unlockGold = 0;
    std::optional<StartupDesign> startup;
    std::vector<CompanyDesign> companies;

    void Fields(JsonReader& visit);
    void Validate(const JsonReader& json) const;
};

struct FactoryDesign {
    float productionSeconds = 0;
    float secondsPerUpgrade = 0;
    /// How many series of timer upgrades can be bought.
    int timerSeries = 0;
    /// The price of the first prestige level, and the factor from each to the next.
    float prestigeCost = 0;
    float prestigeCostGrowth = 0;
    int prestigeLevels = 0;

    void Fields(JsonReader& visit);
    void Validate(const JsonReader& json) const;
};

struct ParameterDesign {
    ParameterType type = ParameterType::Production;
    ParameterClass pClass = ParameterClass::Income;

    void Fields(JsonReader& visit);
    void Validate(const JsonReader& json) const;
};

/// The numbers and names of one level, from `levels/level_<number>.json`.
/// Companies take their ids from their order, and saves refer to that order: only ever add at the end.
struct LevelDesign {
    int number = 0;
    float missionCost = 0;
    FactoryDesign factory;
    std::vector<ParameterDesign> parameters;
    std::vector<AreaDesign> areas;

    /// Both throw a JsonError that names the file and the field unless the level can be played.
    static LevelDesign Load(int number);
    static LevelDesign Parse(int number, std::string_view text);

    void Fields(JsonReader& visit);
    void Validate(const JsonReader& json) const;
};
