/*
 * Drives the holding window by taps and arrow keys on a made-up save and compares toasts, prices
 * and sounds with the simulation's own holdings. Each test goes in through `Open`, which starts
 * the save, turns the play state off and reaches the window by way of the company window, or calls
 * `ShowHolding` directly. Expected prices are asked of the simulation at the moment they matter,
 * since they move with the companies.
 */
#include "base/format/MyUtilits.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "simulation/holdings/Holding.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HoldingWindowTest : public PlayTest {
protected:
    /// Every company of the first area is controlled, and those in `members` are a holding.
    static MadeUpSave Rich(std::vector<int> members = {})
    {
        // The list is captured by copy because the lambda leaves this function inside the returned
        // save and runs only when that save is applied, after `members` is gone.
        const auto found = [members](LevelData& level) {
            if (!members.empty())
                level.AddNewHoldingData(members);
        };
        return {.money = 100'000, .platina = 100, .votingShares = MadeUpSave::All, .editLevel = found};
    }

    void Open(const MadeUpSave& save, int companyID)
    {
        StartFrom(*this, save);
        Level().playState = false;
        Gui().ShowCompanyWindow(CompanyAt(companyID));
        TapButton("CompanyWindow/Holding");
    }

    std::optional<std::string> Shown(const std::string& name) const { return FindText("HoldingTreeWindow/" + name); }
    // `AddMoney` takes a difference, so this adds the gap to the current balance: with 100 in the
    // wallet, a target of 5000 adds 4900.
    static void SetMoney(float money) { Level().AddMoney(money - Level().GetMoney()); }

    // The price belongs to the present state of the companies. Read it again after `TrendUpdate`
    // or after the holding has changed.
    static float Price(int companyID, const std::vector<Ref<Company>>& partners)
    {
        return Level().GetUpdateHoldingMoneyCost(CompanyAt(companyID), partners);
    }

    static std::vector<std::string> ShownGains()
    {
        std::vector<std::string> gains;
        for (const ShownUi::Text& text : ShownUi::ListTexts()) {
            if (MatchesPath("HoldingTreeWindow/Plus", text.path))
                gains.push_back(text.text);
        }
        return gains;
    }
};

TEST_F(HoldingWindowTest, FoundsJoinsAndDisbandsAHolding)
{
    Open(Rich(), 0);
    // Production 1 of 4 pooled with 1 of 5; neither has the other's second department.
    EXPECT_THAT(ShownGains(), ElementsAre("+50%", "+40%"));
    // Taken before the tap, while the two companies are still apart, because the balance
    // afterwards is compared with 100'000 less this price.
    const float price = Price(0, {CompanyAt(1)});
    TapButton("HoldingTreeWindow/Confirm");
    EXPECT_EQ(ReadToast(), "Holding created!");
    EXPECT_EQ(ReadOpenCompany(), "Crumb & Co");
    EXPECT_FLOAT_EQ(Level().GetMoney(), 100'000 - price);
    EXPECT_EQ(Level().GetPlatina(), 90);

    Gui().ForceHideAll();
    Gui().ShowHolding(2);
    EXPECT_EQ(Shown("Status"), "Join this holding");
    TapButton("HoldingTreeWindow/Confirm");
    EXPECT_EQ(ReadToast(), "The company joined the holding!");
    EXPECT_EQ(CountSounds("upgrade"), 2);

    TapButton("CompanyWindow/Holding");
    EXPECT_EQ(Shown("Count"), "3/3");
    EXPECT_FALSE(Shown("PlatinaCost"));
    TapButton("HoldingTreeWindow/Confirm");
    // The first tap only opens the confirmation, so the holding must still exist here. The tap on
    // the popup's own button removes it.
    EXPECT_EQ(Level().holdings.size(), 1);
    TapButton("ConfirmPopup/Confirm");
    EXPECT_EQ(ReadToast(), "Holding disbanded");
    EXPECT_THAT(Level().holdings, IsEmpty());
}

TEST_F(HoldingWindowTest, NamesWhatIsMissingInTurnAndChangesNothing)
{
    Open({}, 0);
    const auto refusal = [this] {
        TapButton("HoldingTreeWindow/Confirm");
        return ReadToast();
    };
    // The hint names the missing stake from the start, while the toasts go in turn through money,
    // platina and then the partner's stake. Each step below supplies just what the last toast
    // asked for, so a changed order of checks fails here.
    EXPECT_EQ(Shown("Hint"), "You need a controlling stake. Voting shares required: 3");
    EXPECT_EQ(refusal(), "Not enough money");
    SetMoney(5000);
    EXPECT_EQ(refusal(), "Not enough platina");
    Level().AddPlatina(10);
    EXPECT_EQ(refusal(), "You need a controlling stake in Clover Dairy");
    EXPECT_THAT(Level().holdings, IsEmpty());
    EXPECT_EQ(Level().GetMoney(), 5000);
}

TEST_F(HoldingWindowTest, AnnouncesNothingWhenThePriceHasRisenBeyondTheWallet)
{
    // The same race is played for founding a holding and for disbanding one, as both cost money.
    // Each pass starts from a new save, so nothing carries over.
    for (const bool disbanding : {false, true}) {
        Open(Rich(disbanding ? std::vector{0, 1} : std::vector<int>{}), 0);
        const auto partners =
            disbanding ? Level().holdings[0]->GetCompanies() : std::vector<Ref<Company>>{CompanyAt(1)};
        // A tenth above the price makes the wallet sufficient at first. The event then drives the
        // price up until the money falls short, while the window stays open. The limit of 100
        // ticks ends the loop if the price never rises, and the assertion after it reports that.
        SetMoney(Price(0, partners) + 0.1f);
        CompanyAt(0).AddEvent(true, 1, 10);
        for (int tick = 0; tick < 100 && Level().HasMoney(Price(0, partners)); ++tick)
            CompanyAt(0).TrendUpdate();
        ASSERT_FALSE(Level().HasMoney(Price(0, partners)));

        TapButton("HoldingTreeWindow/Confirm");
        if (disbanding)
            TapButton("ConfirmPopup/Confirm");
        EXPECT_EQ(ReadToast(), "Not enough money");
        // The refusal must also refresh the label: it shows the risen price, not the one from when
        // the window opened.
        EXPECT_EQ(Shown("MoneyCost"), MyUtilits::FormatMoney(Price(0, partners), true));
        EXPECT_EQ(Level().holdings.size(), disbanding ? 1 : 0);
        EXPECT_EQ(CountSounds("upgrade"), 0);
    }
}

TEST_F(HoldingWindowTest, GoesRoundTheCandidatesAndOpensTheTappedOne)
{
    Open(Rich(), 0);
    TapButton("HoldingTreeWindow/Next");
    EXPECT_EQ(Shown("Others/Name"), "Zippy Freight");
    // The candidates form a ring: going on from the second one, Zippy Freight, comes back to
    // Clover Dairy, and going left returns to Zippy Freight.
    PressKey(Key::Right);
    EXPECT_EQ(Shown("Others/Name"), "Clover Dairy");
    PressKey(Key::Left);
    TapButton("HoldingTreeWindow/Others/Card");
    EXPECT_EQ(ReadOpenCompany(), "Zippy Freight");
    EXPECT_EQ(Gui().lastShown.size(), 1);

    Gui().ForceHideAll();
    // The window object outlives its closing, so an arrow key pressed afterwards must not bring it
    // back.
    PressKey(Key::Right);
    EXPECT_FALSE(Gui().holdingTreeWindow->IsOpen());
}

TEST_F(HoldingWindowTest, StaysUsableWithoutCandidates)
{
    StartFrom(*this, Rich());
    // The iterator is handed over directly, which gives a window with no partner to show. Both
    // arrow keys must cope with the empty ring, and closing still leads to the company.
    Gui().ShowHolding(0, HoldingIterator(0));
    PressKey(Key::Right);
    PressKey(Key::Left);
    EXPECT_EQ(Shown("Count"), "0/3");
    EXPECT_FALSE(FindButton("HoldingTreeWindow/Confirm"));
    TapButton("HoldingTreeWindow/Close");
    EXPECT_EQ(ReadOpenCompany(), "Crumb & Co");
}

} // namespace
