/*
 * Checks that a saved game comes back whole, keeps its stored form and survives damage. The
 * Records fixture plays a game, closes it and copies the storage into `saved`; each test then
 * reopens that copy, often with one record replaced through OpenWith. Survivors lists the parts
 * that came back, and AllBut builds the list expected when some are lost. Other tests pin the JSON
 * keys and try extreme numbers in each kind of field.
 */
#include "simulation/SmallLevelTest.h"

#include "base/json/Json.h"

#include <nlohmann/json.hpp>

using namespace testing;
using Document = nlohmann::ordered_json;

namespace {

/// A closed game in which something of every kind has been done.
class Records : public SmallLevelTest {
protected:
    Records()
    {
        Level().AddMoney(1e5);
        Level().AddGold(1000);
        Level().AddPlatina(100);
        // Area 1 has to be open before its companies 3 and 4 and its startup are used below.
        Level().UnlockArea(1);
        // Five shares reach the cap, which the issue that follows requires.
        for (int share = 0; share < 5; ++share)
            Firm(0).BuyVotingShare();
        Firm(0).DoIssueVotingShares();
        Firm(0).UpgradeParameter(ParameterType::Production, false);
        Firm(0).AddEvent();
        Firm(1).AddFreeDividendShares(7);
        Firm(1).UpgradeAutoMode(true);
        // Puts companies 0 and 1 into holding 0, then 3 and 4 into holding 1.
        Level().UpdateHolding(0, {1, false});
        Level().UpdateHolding(3, {4, false});
        Startup().Buy(false);
        Startup().GenerateItemIncome();
        Factory().UpgradeTimer();
        Tick(7);
        // Set after the ticks, since a tick can offer a task of its own.
        Level().GetGameTask().SetData(CompanyEventType::VotingBuyCompany, 2, 3, 7, Curr::Gold);
        Close();
        // Copied after closing, so that it includes what the game writes on its way out.
        saved = Stored();
    }

    void OpenWith(const std::string& key, const std::string& text)
    {
        // The running game is ended before its storage is replaced. Each call starts again from
        // `saved`, so a change made for one case does not reach the next.
        Kill();
        Stored() = saved;
        Stored()[key] = text;
        // The platform has to read its preferences again, or the game would open on the values
        // from before the change.
        platform.ReloadPreferences();
        Open();
    }

    // Throws when the key is missing or its value is not text.
    Document SavedRecord(const std::string& key) const { return Document::parse(std::get<std::string>(saved.at(key))); }

    /// The saved record with one value replaced.
    std::string Changed(const std::string& key, const std::string& path, const std::string& value) const
    {
        Document record = SavedRecord(key);
        // The value is JSON text, so 3 becomes a number and "seven" in its own quotes a string.
        // The ordered document keeps the other members in their saved order.
        record[Document::json_pointer(path)] = Document::parse(value);
        return record.dump();
    }

    // Expects a single error that names the record. The game then saves before the kept copy is
    // checked, so that copy has to outlast the next save.
    void ExpectKeptAsDamaged(const std::string& key, const std::string& text)
    {
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(key)));
        Level().SaveProgress();
        EXPECT_EQ(StoredText(key + ".damaged"), text);
    }

    /// Which parts of the saved game are there.
    static std::string Survivors()
    {
        std::string parts;
        // Each check looks for a value the constructor left behind and a fresh game lacks. The
        // names end in a space and stand in the same order as in AllBut, as the two strings are
        // compared whole.
        for (const auto& [present, name] : {std::pair{Level().levelData->GetTick() == 7, "level "},
                 {Firm(0).GetVotingShares() == 5, "firm0 "}, {Firm(1).GetDividendShares() == 8, "firm1 "},
                 {Level().GetCompanyHoldingID(0) == 0, "holding0 "}, {Level().GetCompanyHoldingID(3) == 1, "holding1 "},
                 {Startup().GetBuyCount() == 1, "startup "}, {Level().GetGameTask().isActive(), "task "},
                 {Level().GetPlatina() > 0, "wallet "}, {Factory().GetIngotsLevel() == 1, "factory "}})
            parts += present ? name : "";
        return parts;
    }

    static std::string AllBut(const std::string& lost)
    {
        std::string parts = "level firm0 firm1 holding0 holding1 startup task wallet factory ";
        // The lost parts must be neighbours in the list, as they are cut out as one stretch
        // together with the space after them. A name that is not in the list makes erase throw.
        return lost.empty() ? parts : parts.erase(parts.find(lost), lost.size() + 1);
    }

    // Filled once by the constructor and then left alone.
    PreferenceValues saved;
};

// Joins the member names in stored order, so the comparisons notice a moved member as well as a
// renamed one.
std::string KeysOf(const Document& record)
{
    std::string keys;
    for (const auto& member : record.items())
        keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

} // namespace

TEST_F(Records, ARestartGivesBackTheSameGame)
{
    Open();
    // Compares the loaded data, written out again, with the saved text character by character.
    EXPECT_EQ(Json::ToJson(*Level().levelData), std::get<std::string>(saved.at("LevelData_0")));
    EXPECT_EQ(Json::ToJson(*Level().walletData), std::get<std::string>(saved.at("WalletData")));
    EXPECT_EQ(Survivors(), AllBut(""));
    // Opening empties the diary first, so these entries belong to the restart: the open task shows
    // its button, and the level is not reported as newly opened.
    EXPECT_THAT(TakeDiary(), AllOf(Contains("TaskButton"), Not(Contains("LevelOpen 0"))));
    EXPECT_FLOAT_EQ(Firm(0).GetBaseVotingShareCost(), 20.6f) << "upgrades do not raise the base price";
    // The saved upgrade brings production from its design level of 1 to 2. Company 1 has no
    // logistic, so the holding adds nothing to that gauge.
    EXPECT_THAT(WidgetOf(0).gauges, ElementsAre("production 2/5/5", "logistic 1/1/4"));
    EXPECT_NE(Firm(0).GetBuildingGO().FindChild("Stage1"), nullptr);
    // Company 4 lies in the unlocked second area and company 5 in the third, which is still
    // closed.
    EXPECT_TRUE(Firm(4).Unlocked() && !Firm(5).Unlocked());
    EXPECT_EQ(Startup().GetGeneratedIncome(), 15);
}

TEST_F(Records, TheSavedFormStaysAsPlayersHaveIt)
{
    const Document level = SavedRecord("LevelData_0");
    const Document& company = level["companies"][0];
    EXPECT_EQ(KeysOf(level),
        "levelNumber companies startups holdings holdingCounter tick unlockedAreas gameTask historyBalance "
        "historyShares");
    EXPECT_EQ(KeysOf(company),
        "id boostedParameters votingShares maxVotingShares votingShareLastTradeCost dividendShares areaID placeIndex "
        "deltas caseDeltas autoMode ownIndexValue othersIndexValue stability globalTrend parameterUpgradeCount "
        "issueVotingShareCount trend");
    EXPECT_EQ(KeysOf(company["trend"]),
        "items itemSum eventItem eventDescriptionID baseGlobalTrend eventSum globalSum globalPeriod globalPeriodMax");
    EXPECT_EQ(KeysOf(company["trend"]["eventItem"]), "maxValue type duration delayAfter turn");
    // Only the increase of 1 is stored, not the resulting level 2 or the maximum from the design.
    EXPECT_EQ(company["boostedParameters"].dump(), R"([{"type":0,"level":1,"maxLevel":0}])");
    EXPECT_EQ(level["holdings"][1].dump(), R"({"holdingID":1,"companies":[3,4]})");
    EXPECT_EQ(KeysOf(level["startups"][0]), "id bought generatedIncome");
    EXPECT_EQ(KeysOf(level["gameTask"]), "type companyID needCount count reward rewardCurrency active");
    EXPECT_EQ(KeysOf(SavedRecord("WalletData")),
        "money gold platina totalMoney totalGold totalPlatina totalMoneyIncome processedPurchaseFingerprints");
    EXPECT_EQ(SavedRecord("0_ingotsFactoryData").dump(), R"({"ingotsLevel":1,"prestigeLevel":0})");
    EXPECT_EQ(SavedRecord("PlayerData").dump(), R"({"levelNumber":0})");
}

TEST_F(Records, AnOlderSaveIsCompletedAndMatchedByPlace)
{
    Document level = SavedRecord("LevelData_0");
    // With company 1 and the startups gone from the record, those two start fresh while the rest
    // has to survive.
    level["companies"].erase(1);
    level["companies"][0].erase("stability");
    // The id now names another company, but area and place are unchanged. That firm0 still
    // survives shows that the place decides.
    level["companies"][0]["id"] = 4;
    level.erase("startups");
    level.erase("holdingCounter");
    OpenWith("LevelData_0", level.dump());
    EXPECT_EQ(Survivors(), "level firm0 holding0 holding1 task wallet factory ");
    EXPECT_EQ(Firm(0).GetData().stability, 1);
    // The saved holdings have ids 0 and 1, so a missing counter has to resume at 2.
    EXPECT_EQ(Level().levelData->holdingCounter, 2);
}

TEST_F(Records, ADamagedRecordAloneStartsFreshAndItsTextIsKept)
{
    const std::string level = "LevelData_0";
    const std::string wholeLevel = "level firm0 firm1 holding0 holding1 startup task";
    // Broken JSON or a value of the wrong type costs the whole level record. A well-formed but
    // impossible value costs only the entry it is in, such as a fourth share issue or a company
    // that is already in another holding. An empty last column means that the error is reported
    // but no listed part is lost. The 1e39 is beyond the range of a float.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {level, SavedRecord(level).dump().substr(0, 900), wholeLevel},
        {level, Changed(level, "/tick", "\"seven\""), wholeLevel},
        {level, Changed(level, "/companies/1/deltas/3", "null"), wholeLevel},
        {level, Changed(level, "/companies/1/autoMode", "3"), wholeLevel},
        {level, Changed(level, "/companies/0/areaID", "3"), "firm0"},
        {level, Changed(level, "/companies/0/placeIndex", "-1"), "firm0"},
        {level, Changed(level, "/companies/1/placeIndex", "0"), "firm1"},
        {level, Changed(level, "/companies/1/deltas", "[1]"), "firm1"},
        {level, Changed(level, "/companies/1/stability", "0"), "firm1"},
        {level, Changed(level, "/companies/0/issueVotingShareCount", "4"), "firm0"},
        {level, Changed(level, "/holdings/0/companies/1", "9"), "holding0"},
        {level, Changed(level, "/holdings/1/companies/1", "0"), "holding1"},
        {level, Changed(level, "/startups/0/bought", "-1"), "startup"},
        {level, Changed(level, "/gameTask/companyID", "-1"), "task"},
        {level, Changed(level, "/gameTask/type", "13"), "task"},
        {level, Changed(level, "/unlockedAreas", "[1]"), ""},
        {"WalletData", R"({"money":1e39})", "wallet"},
        {"WalletData", Changed("WalletData", "/gold", "-1"), ""},
        {"0_ingotsFactoryData", R"({"ingotsLevel":-1})", "factory"},
        {"PlayerData", "[]", ""},
    };
    for (int index = 0; const auto& [key, text, lost] : cases) {
        // The position in the table identifies the failing case.
        SCOPED_TRACE(index++);
        OpenWith(key, text);
        EXPECT_EQ(Survivors(), AllBut(lost));
        EXPECT_TRUE(Firm(0).Unlocked());
        EXPECT_GE(Level().GetGold(), 0);
        // Comes last because it saves the game and so changes the storage.
        ExpectKeptAsDamaged(key, text);
    }
}

TEST_F(Records, NoAbsurdNumberBreaksTheGameOrItsNextSave)
{
    for (const std::string key : {"LevelData_0", "WalletData", "0_ingotsFactoryData"}) {
        // Flattening turns the record into pairs of a JSON pointer and a plain value, and Changed
        // takes that pointer as its path.
        const Document fields = SavedRecord(key).flatten();
        for (const auto& field : fields.items()) {
            // The first element of each list stands for the others.
            if (!field.value().is_number() || field.key().find_first_of("123456789") != std::string::npos)
                continue;
            // Covers zero, a negative, both limits of a 32-bit int, values close to the limits of
            // a float, and one too small for a normal float.
            for (const char* value : {"0", "-1", "1000000", "2147483647", "-2147483648", "3e38", "-3e38", "1e-40"}) {
                SCOPED_TRACE(field.key() + " = " + value);
                OpenWith(key, Changed(key, field.key(), value));
                // Loading may report the damage, so those errors are taken out of the log. From
                // here on, the actions below must not add any.
                TakeLog(LogLevel::Error);
                // None of the actions has an expected outcome, since a strange value may make it
                // fail; what counts is that the log stays quiet.
                Firm(1).BuyVotingShare();
                Firm(0).SellVotingShare();
                Firm(0).BuyDividendShare();
                Firm(0).UpgradeParameter(ParameterType::Logistic, false);
                Level().UpdateHolding(2, Level().GetHoldingIterator(2).Get().value());
                Level().FinishTask();
                Startup().Buy(false);
                Startup().CollenctIncome();
                Factory().UpgradeTimer();
                Factory().CollectReward();
                Tick(5);
                Step();
                // Stops at the first failure, with the field and value named by the trace.
                ASSERT_THAT(GetErrors(), IsEmpty());
                ASSERT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
            }
        }
    }
}
