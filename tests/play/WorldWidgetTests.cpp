/*
 * Checks the widgets that stand over buildings and districts by what the screen shows: which
 * button takes a tap, what a text reads and which rectangles overlap. LookAt brings an area into
 * view and gives it time to settle before anything is measured or moved. WidgetOf reaches into a
 * company's card for colours and sprites, which no text reveals. FindOverlaps and FindOutOfReach
 * return names rather than a yes or no, so a failed comparison with an empty list tells which
 * widgets are concerned.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/events/ShownButtons.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "localization/LocalizationService.h"
#include "screens/camera/CameraController.h"
#include "screens/widgets/CompanyWidget.h"
#include "screens/widgets/UnlockAreaWidget.h"
#include "simulation/holdings/Holding.h"
#include "simulation/startups/StartupCompany.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::Optional;

namespace {

class WorldWidgetTest : public PlayTest {
protected:
    // Follows each link without a check, so the company must already have its widget.
    static CompanyWidget& WidgetOf(int id)
    {
        return *CompanyAt(id).GetWidget()->GetWidgetObject().Get<CompanyWidget>();
    }

    void LookAt(int areaID)
    {
        Level().ShowArea(areaID);
        Wait(2);
    }

    /// The pairs of widgets on the screen of which one lies over the other.
    static std::vector<std::string> FindOverlaps()
    {
        // Only rounded boxes count, not texts or images, and one widget may contribute several of
        // them.
        std::vector<std::pair<const CanvasWidget*, Rect>> parts;
        for (const Ref<Graphic>& part : ListShownGraphics()) {
            const CanvasWidget* widget = part->GetObject().GetInParents<CanvasWidget>();
            if (widget && dynamic_cast<RoundedBox*>(part.Get()))
                parts.emplace_back(widget, part->GetRectTransform().GetScreenRect());
        }
        const Rect view = Rect::FromCorners({0, 0}, Screen::GetSize());
        // A set, because two widgets with several boxes can meet more than once.
        std::set<std::string> overlaps;
        for (const auto& [lower, lowerRect] : parts) {
            for (const auto& [upper, upperRect] : parts) {
                const Rect shared = lowerRect.Intersect(upperRect).Intersect(view);
                // The order of names takes each pair once and keeps a widget from being compared
                // with itself; two widgets of the same name are skipped as well. The shared part
                // must exceed one unit both ways, so edges that merely touch do not count.
                if (lower->GetObject().GetName() < upper->GetObject().GetName() && shared.width > 1 &&
                    shared.height > 1)
                    overlaps.insert(lower->GetObject().GetName() + " and " + upper->GetObject().GetName());
            }
        }
        return {overlaps.begin(), overlaps.end()};
    }

    // Lists the buttons that ought to be there and strikes out those that take a tap. What remains
    // is absent, hidden or covered.
    std::vector<std::string> FindOutOfReach(const Area& area) const
    {
        std::vector<std::string> buttons;
        for (const Company* company : area.GetCompanies()) {
            for (const char* button : {"/Open", "/Collect"})
                buttons.push_back("CompanyWidget_" + std::to_string(company->id) + button);
        }
        if (area.startupCompany)
            buttons.push_back("StartupCompanyWidget_" + area.startupCompany->startupCompanyName + "/Open");
        std::erase_if(buttons, [this](const std::string& button) { return CanTap(button); });
        return buttons;
    }
};

TEST_F(WorldWidgetTest, IncomeWaitsOnItsButtonUnlessTheCompanyCollectsByItself)
{
    StartFrom(*this, {.dividendShares = 3});
    EXPECT_FALSE(FindButton("CompanyWidget_0/Collect"));
    ASSERT_TRUE(WaitUntil([&] { return CanTap("CompanyWidget_0/Collect"); }));
    const float income = CompanyAt(0).GetIncomeAccumulation();
    // The label rounds to whole dollars while the wallet receives the exact income: 12.6 would
    // read $13 and pay 12.6. The income is therefore read before the tap and compared as a float.
    const std::string amount = "$" + std::to_string(std::lround(income));
    EXPECT_EQ(FindText("CompanyWidget_0/Collect/Amount"), amount);

    TapButton("CompanyWidget_0/Collect");
    EXPECT_FLOAT_EQ(Level().GetMoney(), income);
    EXPECT_FALSE(FindButton("CompanyWidget_0/Collect"));

    // The shares are the same as before, so the amount from the first run is expected again, now
    // as a passing notice instead of a button.
    StartFrom(*this, {.dividendShares = 3, .automation = 2});
    ASSERT_TRUE(WaitUntil([&] { return FindText("CompanyWidget_0/Earned").has_value(); }));
    EXPECT_EQ(FindText("CompanyWidget_0/Earned"), "+" + amount);
    EXPECT_FALSE(FindButton("CompanyWidget_0/Collect"));
    EXPECT_TRUE(WaitUntil([&] { return !FindText("CompanyWidget_0/Earned"); }, 2));
}

TEST_F(WorldWidgetTest, ADistrictsNumberFollowsItsTitleInEitherDirection)
{
    StartFrom(*this, {});
    LookAt(1);
    // Measured from the title's centre: positive means the number stands to the right, negative to
    // the left, as a script read from right to left needs.
    const auto numberOffset = [&] {
        const auto& number = *Gui().widgetsParent->GetInChildren<UnlockAreaWidget>()->areaNumberText;
        const Rect title = RectTransform::Of(*number.GetObject().GetParent())->GetScreenRect();
        return number.GetRectTransform().GetScreenRect().Center().x - title.Center().x;
    };
    EXPECT_GT(numberOffset(), 0);

    LocalizationService::Instance()->Localization("Arabic");
    Wait(0.1);
    EXPECT_LT(numberOffset(), 0);
}

TEST_F(WorldWidgetTest, TheCardShowsThePriceChangeTheNewsAndTheHolding)
{
    StartFrom(*this, {.votingShares = 3, .editLevel = [](LevelData& level) {
                          level.AddNewHoldingData(std::vector{0, 1});
                      }});
    // A reference into the company's own data, so the assignments in the loop change the company
    // itself.
    std::vector<float>& deltas = CompanyAt(0).GetData().deltas;
    // The text is the newest value less 1, in percent: 0.9877 gives -1.23% and 1.5 gives +50.00%.
    // No change still carries a plus sign.
    for (const auto& [newest, shown] : {std::pair{0.9877f, "-1.23%"}, {1.0f, "+0.00%"}, {1.5f, "+50.00%"}}) {
        deltas = {newest, 1};
        CompanyAt(0).UpdateCost();
        EXPECT_EQ(FindText("CompanyWidget_0/Change"), shown);
    }

    EXPECT_EQ(WidgetOf(1).holdingIndicator->color, CompanyAt(1).GetHolding()->GetColor());
    EXPECT_FALSE(WidgetOf(2).holdingIndicator->GetObject().IsActiveSelf());

    const Image& arrow = *WidgetOf(2).raiseImage;
    EXPECT_FALSE(arrow.GetObject().IsActiveSelf());
    CompanyAt(2).AddEvent(false, 1, 40);
    ASSERT_TRUE(WaitUntil([&] { return arrow.GetObject().IsActiveSelf(); }));
    EXPECT_EQ(arrow.sprite, WidgetOf(2).fall);
}

TEST_F(WorldWidgetTest, ATapOnTheBuildingOpensItsCompanyAndClearsTheCloseUp)
{
    StartFrom(*this);
    // Moves the view first, so the building's spot on the screen has to come from the camera as it
    // stands now.
    Drag({100, 300}, {160, 380});
    Wait(2);
    Tap(Camera::Main()->WorldToScreenPoint(CompanyAt(1).GetBuildingGO().GetTransform().GetPosition()));
    Wait(1);
    EXPECT_EQ(FindText("CompanyWindow/TitleBar/Name"), CompanyAt(1).GetCompanyName());
    // Looks for the buttons rather than trying to tap them: they have to be gone, not just covered
    // by the window, while the top bar stays usable.
    EXPECT_FALSE(FindButton("CompanyWidget_1/Open"));
    EXPECT_FALSE(FindButton("Footer/Map"));
    EXPECT_TRUE(CanTap("TopBar/Money"));

    TapButton("CompanyWindow/Close");
    Wait(2);
    EXPECT_TRUE(CanTap("CompanyWidget_1/Open"));
    EXPECT_TRUE(CanTap("Footer/Map"));
}

TEST_F(WorldWidgetTest, AnAreaAsksForMoneyThenGoldThenTheAreaBefore)
{
    StartFrom(*this);
    // IDs count from zero and the texts from one, so ID 2 is the third district and "district 2"
    // in the toast is the area with ID 1.
    const Area& third = *Level().GetAreaByID(2);
    LookAt(2);
    TapButton("UnlockAreaWidget_2/Unlock");
    EXPECT_THAT(ReadToast(), Optional(std::string("Not enough money")));

    Level().AddMoney(third.GetMoneyCost());
    TapButton("UnlockAreaWidget_2/Unlock");
    EXPECT_THAT(ReadToast(), Optional(std::string("Not enough gold")));

    Level().AddGold(static_cast<float>(third.GetGoldCost()));
    TapButton("UnlockAreaWidget_2/Unlock");
    EXPECT_THAT(ReadToast(), Optional(std::string("Unlock district 2 first")));
    EXPECT_FALSE(third.IsUnlocked());

    LookAt(1);
    EXPECT_EQ(FindText("UnlockAreaWidget_1/Number"), "2");
    TapButton("UnlockAreaWidget_1/Unlock");
    Wait(2);
    // Only the second district's price is missing from the money raised for the third, so the
    // refused attempts cost nothing.
    EXPECT_FLOAT_EQ(Level().GetMoney(), third.GetMoneyCost() - Level().GetAreaByID(1)->GetMoneyCost());
    EXPECT_FALSE(FindButton("UnlockAreaWidget_1/Unlock"));
    EXPECT_TRUE(CanTap("CompanyWidget_3/Open"));
}

TEST_F(WorldWidgetTest, AnOpenAreaShowsNoMarkerWhileTheLevelLoads)
{
    Start();
    ASSERT_TRUE(WaitUntil([&] {
        // Placed inside the condition so that it is checked at each poll during loading, not just
        // at the end.
        EXPECT_FALSE(FindButton("UnlockAreaWidget_0/Unlock"));
        return GUIManager::IsGameplayReady();
    }));
}

TEST_F(WorldWidgetTest, TheFactoryCountsDownAndPaysOnATap)
{
    StartFrom(*this);
    // The start itself takes a few seconds of the four minutes, hence any 3:5x. Waiting 241
    // seconds then passes the whole countdown.
    EXPECT_THAT(FindText("IngotsFactoryWidget/Timer"), Optional(testing::MatchesRegex("3:5. / 4:00")));
    Wait(241, 0.25);
    TapButton("IngotsFactoryWidget/Open");
    EXPECT_EQ(Level().GetGold(), 1);
}

TEST_F(WorldWidgetTest, TheMapHidesTheWidgetsUntilItIsLeft)
{
    StartFrom(*this);
    TapButton("Footer/Map");
    Wait(2);
    EXPECT_TRUE(Gui().cameraController->IsCosmos());
    EXPECT_FALSE(FindButton("Open"));
    EXPECT_FALSE(FindButton("Unlock"));

    TapButton("Footer/Map");
    Wait(2);
    EXPECT_TRUE(CanTap("CompanyWidget_0/Open"));
}

TEST_F(WorldWidgetTest, AHeldButtonKeepsItsPressWhenANearerWidgetComesOverIt)
{
    StartFrom(*this);
    LookAt(0);
    const Rect far = FindButton("CompanyWidget_1/Open")->rect;
    // The upper left part of the widget, which stays free when the other one comes over its lower
    // right.
    const Vec2 finger = far.Center() + Vec2(-far.width / 3, far.height / 3);
    // Sends press and release as separate events, so that the building can be moved while the
    // finger is down.
    const auto send = [this](DeviceEvent::Type type, Vec2 point) {
        platform.GetDisplay().Send({type, point.x, point.y});
        Wait(0.3);
    };
    send(DeviceEvent::Type::TouchDown, finger);

    // The other building moves in front, so that its widget lies over the lower right of the held one.
    Camera& camera = *Camera::Main();
    const Vec3 anchor = CompanyAt(1).GetBuildingGO().GetTransform().GetPosition();
    // For a widget of 120 by 80 the finger lies 40 left of the centre and about 27 above it, while
    // the other building goes 60 to the right and 20 down from this one's anchor.
    const Vec2 below = Vec2(camera.WorldToScreenPoint(anchor)) + Vec2(far.width / 2, -far.height / 4);
    CompanyAt(0).GetBuildingGO().GetTransform().SetPosition(camera.ScreenToGroundPoint(below));
    Wait(0.3);
    const Rect near = FindButton("CompanyWidget_0/Open")->rect;
    // The widgets must overlap and the finger must still be outside the nearer one; otherwise the
    // release would prove nothing about the held press.
    ASSERT_GT(near.Intersect(far).height, 0);
    ASSERT_FALSE(near.Contains(finger));

    send(DeviceEvent::Type::TouchUp, finger);
    EXPECT_EQ(ReadOpenCompany(), CompanyAt(1).GetCompanyName());
}

TEST_F(WorldWidgetTest, AWidgetThatWouldPeekOutFromUnderTheFooterFadesAway)
{
    StartFrom(*this);
    LookAt(0);
    const auto moveTo = [this](Vec2 point) {
        CompanyAt(0).GetBuildingGO().GetTransform().SetPosition(Camera::Main()->ScreenToGroundPoint(point));
        Wait(0.5);
    };
    const Rect footer = FindButton("Footer/Map")->rect;
    // Level with the footer, where only part of the widget could show. Its text must be gone too,
    // so being covered is not enough.
    moveTo({Screen::GetSize().x * 0.1f, footer.y});
    EXPECT_FALSE(FindText("CompanyWidget_0/Change"));
    EXPECT_FALSE(FindButton("CompanyWidget_0/Open"));

    // Back in the middle the widget has to return, so the fading is not final.
    moveTo(Screen::GetSize() * 0.5f);
    EXPECT_TRUE(FindText("CompanyWidget_0/Change"));
    EXPECT_TRUE(CanTap("CompanyWidget_0/Open"));
}

TEST_F(WorldWidgetTest, NoWidgetCoversAnotherAndThoseOfTheDistrictInViewAllShow)
{
    for (const int level : {0, 1, 2}) {
        StartFrom(*this, {.level = level, .stage = MadeUpSave::All});
        for (int areaID = 0; areaID < std::ssize(Level().areas); ++areaID) {
            // The first area is already open; the others are unlocked one by one, so the earlier
            // districts stay open while the next is measured.
            if (areaID > 0)
                Level().UnlockArea(areaID);
            for (Company* company : Level().GetAreaByID(areaID)->GetCompanies()) {
                // The building for the highest issue count and a six-digit income make the widgets
                // large, so the check covers a crowded view rather than the modest start of a
                // level.
                company->SetBuilding(CompanyData::MaxIssues);
                company->GetWidget()->SetIncome(0, 888'888, true);
            }
            LookAt(areaID);
            SCOPED_TRACE(testing::Message() << "level " << level << ", area " << areaID);
            EXPECT_THAT(FindOverlaps(), IsEmpty());
            EXPECT_THAT(FindOutOfReach(*Level().GetAreaByID(areaID)), IsEmpty());
        }
    }
}

} // namespace
