/*
 * Reads a level's design from JSON and rejects values that the game could not be played with.
 * Load() fetches the text and passes it to Parse(), which has the JSON layer fill the structs. In
 * each struct, Fields() binds JSON keys to members and Validate() checks the values, naming the
 * field at fault. Trades, startup kinds and timer series are checked against the tables of the
 * models and the factory, so those tables decide what a file may contain.
 */
#include "scenes/level/LevelDesign.h"

#include "base/json/Json.h"
#include "engine/resources/Resources.h"
#include "scenes/models/Models.h"
#include "simulation/factory/IngotsFactory.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// The messages in the Validate() methods spell these limits out as numbers, so change both
// together.
constexpr std::size_t MostParameters = 5;
constexpr int MostStartupItems = 10;
/// A startup item's floating text must be gone before the next one.
constexpr float ShortestItemPeriod = 3;

std::string FileOf(int number)
{
    return fmt::format("levels/level_{}.json", number);
}

bool IsOneOf(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// Accepts "#FFE27A"; "#FFE27" fails on its length and "#12G456" on the G.
bool IsHexColor(const std::string& text)
{
    return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789ABCDEFabcdef", 1) == text.npos;
}

} // namespace

// Needs a color that has passed Validate(), since std::stoul throws on text without digits.
// "#FFE27A" loses its "#" and is read in base 16 as 0xFFE27A.
Color CompanyDesign::GetColor() const
{
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(color.substr(1), nullptr, 16)));
}

void CompanyDesign::Fields(JsonReader& visit)
{
    visit("key", key);
    visit("name", name);
    visit("trade", trade);
    visit("color", color);
    visit("parameters", parameters);
}

void CompanyDesign::Validate(const JsonReader& json) const
{
    json.Check(!key.empty(), "key", "must not be empty");
    json.Check(!name.empty(), "name", "must not be empty");
    json.Check(IsOneOf(Models::TradeNames(), trade), "trade", "has no buildings");
    json.Check(IsHexColor(color), "color", "must look like #RRGGBB");
    json.Check(!parameters.empty() && parameters.size() <= MostParameters, "parameters", "must have 1 to 5 entries");
    std::set<ParameterType> types;
    for (const CompanyParameter& parameter : parameters) {
        // The set's size serves as the index, because each earlier entry added one type. With two
        // types seen, the third entry is "parameters[2]", which holds up to and including the
        // first duplicate.
        const std::string field = fmt::format("parameters[{}]", types.size());
        json.Check(types.insert(parameter.type).second, field + ".type", "is listed twice");
        json.Check(parameter.maxLevel > 0, field + ".maxLevel", "must be above 0");
        json.Check(parameter.level >= 0 && parameter.level <= parameter.maxLevel, field + ".level",
            "must be from 0 to maxLevel");
    }
}

void StartupDesign::Fields(JsonReader& visit)
{
    visit("kind", kind);
    visit("cost", cost);
    visit("period", period);
    visit("income", income);
    visit("items", items);
}

// Numbers left at their default of 0 fail these checks too.
void StartupDesign::Validate(const JsonReader& json) const
{
    json.Check(IsOneOf(Models::StartupKinds(), kind), "kind", "has no model");
    json.Check(cost > 0, "cost", "must be above 0");
    // Strictly above: a period of exactly 3 is refused.
    json.Check(period > ShortestItemPeriod, "period", "must be above 3 seconds");
    json.Check(income > 0, "income", "must be above 0");
    json.Check(items > 0 && items <= MostStartupItems, "items", "must be from 1 to 10");
}

void AreaDesign::Fields(JsonReader& visit)
{
    visit("baseSharePrice", baseSharePrice);
    visit("unlockMoney", unlockMoney);
    visit("unlockGold", unlockGold);
    // Optional: an area without a startup keeps this empty, and the builders then leave it out.
    visit("startup", startup);
    visit("companies", companies);
}

void AreaDesign::Validate(const JsonReader& json) const
{
    json.Check(baseSharePrice > 0, "baseSharePrice", "must be above 0");
    // Zero is allowed for both unlock prices, unlike the share price.
    json.Check(unlockMoney >= 0, "unlockMoney", "must not be negative");
    json.Check(unlockGold >= 0, "unlockGold", "must not be negative");
    json.Check(!companies.empty(), "companies", "must not be empty");
}

void FactoryDesign::Fields(JsonReader& visit)
{
    visit("productionSeconds", productionSeconds);
    visit("secondsPerUpgrade", secondsPerUpgrade);
    visit("timerSeries", timerSeries);
    visit("prestigeCost", prestigeCost);
    visit("prestigeCostGrowth", prestigeCostGrowth);
    visit("prestigeLevels", prestigeLevels);
}

void FactoryDesign::Validate(const JsonReader& json) const
{
    const auto& lengths = IngotsFactory::DefaultTimerSeries;
    // Has to come before the sum below, which walks `timerSeries` entries of the table.
    json.Check(timerSeries > 0 && timerSeries <= std::ssize(lengths), "timerSeries", "must be from 1 to 3");
    // Counts the upgrades in the series that can be bought. If the first two series held 5 and 10,
    // a `timerSeries` of 2 would give 15 upgrades; at 2 seconds each, `productionSeconds` would
    // have to exceed 30.
    const auto upgrades = static_cast<float>(std::accumulate(lengths.begin(), lengths.begin() + timerSeries, 0));
    json.Check(secondsPerUpgrade > 0, "secondsPerUpgrade", "must be above 0");
    json.Check(productionSeconds > secondsPerUpgrade * upgrades, "productionSeconds",
        "must stay above 0 through every upgrade");
    json.Check(prestigeCost > 0, "prestigeCost", "must be above 0");
    // A factor of 1 keeps the price level; below 1, later levels would get cheaper.
    json.Check(prestigeCostGrowth >= 1, "prestigeCostGrowth", "must be at least 1");
    json.Check(prestigeLevels > 0, "prestigeLevels", "must be above 0");
}

void ParameterDesign::Fields(JsonReader& visit)
{
    visit("type", type);
    // The key is a C++ keyword, so the member has another name.
    visit("class", pClass);
}

void ParameterDesign::Validate(const JsonReader& json) const
{
    // Both members have valid defaults, so a missing key could not be told from the value alone.
    json.Require({"type", "class"});
}

void LevelDesign::Fields(JsonReader& visit)
{
    visit("missionCost", missionCost);
    visit("factory", factory);
    visit("parameters", parameters);
    visit("areas", areas);
}

void LevelDesign::Validate(const JsonReader& json) const
{
    // A missing factory would leave its numbers at 0, and no value check in this method would
    // notice.
    json.Require({"factory"});
    json.Check(missionCost > 0, "missionCost", "must be above 0");
    json.Check(!areas.empty(), "areas", "must not be empty");
    std::set<ParameterType> types;
    for (const ParameterDesign& parameter : parameters)
        types.insert(parameter.type);
    // Both sizes are needed. With three types, A, B, B has three entries but two types, while A,
    // B, C, C has three types but four entries.
    json.Check(types.size() == ParameterTypeCount && parameters.size() == ParameterTypeCount, "parameters",
        "must list every type once");
}

LevelDesign LevelDesign::Load(int number)
{
    return Parse(number, Resources::ReadText(FileOf(number)));
}

LevelDesign LevelDesign::Parse(int number, std::string_view text)
{
    auto design = Json::FromDesignFile<LevelDesign>(text, FileOf(number));
    // The number comes from the caller, not from the file, and is still 0 while the text is being
    // read.
    design.number = number;
    return design;
}
