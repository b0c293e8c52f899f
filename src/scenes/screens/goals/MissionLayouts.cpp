/*
 * Builds the footer button for the level mission and the popup it opens. The popup holds a card
 * for every level in LevelLoader::scenesOrder, stored under the level the player is leaving, so
 * that the popup can pick one by the current level. Below the cards stand the requirements, and
 * below the scrolling part the button that pays for the move.
 */
#include "scenes/screens/goals/GoalLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "scenes/screens/hud/HudLayout.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/goals/LevelMissionButton.h"
#include "screens/goals/LevelMissionPopup.h"
#include "simulation/loading/LevelLoader.h"

using Theme::Step;

namespace {

// The level number selects both the picture and the caption: 3 gives "cities/3" and the text key
// "city_3".
Element Postcard(int level)
{
    const std::string number = std::to_string(level);
    Element card = Column(Picture("cities/" + number, 576, 324), Text(Theme::Strong, "city_" + number).Named("City"))
                       .Padding({1.5f * Step, 1.5f * Step, 1.5f * Step, Step})
                       .Spacing(Step / 2)
                       .Fill(Theme::Card, Step)
                       .Shadowed()
                       .Do([](GameObject& object) {
                           object.GetTransform().SetLocalRotation(Euler({0, 0, 3}));
                       });
    return Showcase(Backdrop::Amber, Row(std::move(card)).Padding(Theme::Margin));
}

// Takes the place of a postcard for the last level in the order, which has no next city.
Element Trophy()
{
    return Showcase(Backdrop::Night,
        Column(Icon("things/trophy", 264), Text(Theme::Title, "level_mission_last_city").Outlined())
            .Padding(Theme::Margin));
}

// Each level must be a valid index into postcards, so the levels in scenesOrder have to lie
// between 0 and its size less one.
Element Destinations(LevelMissionPopup& popup)
{
    constexpr auto& order = LevelLoader::scenesOrder;
    // The list gets its full size before the loop, because Into is handed references to its
    // entries, and growing it later could move them.
    popup.postcards.resize(order.size());
    Elements postcards;
    // With the order 0, 2, 1, entry 0 shows city 2, entry 2 shows city 1, and entry 1 shows the
    // trophy. Comparing i + 1 with the size avoids subtracting from an unsigned number.
    for (std::size_t i = 0; i < order.size(); ++i)
        postcards.push_back((i + 1 < order.size() ? Postcard(order[i + 1]) : Trophy()).Into(popup.postcards[order[i]]));
    return Column(std::move(postcards));
}

Element Requirements(LevelMissionPopup& popup)
{
    return Well(Column(Text(Theme::Body).Named("Description").Into(popup._description),
                    Row(Icon("things/voting_share", 90),
                        Meter(ProgressBar(Theme::Gold, 66).Into(popup._fill),
                            Number(Theme::Strong).Into(popup._progressCounter))
                            .Grow())))
        .Spacing(Step);
}

} // namespace

Element LevelMissionButtonLayout(LevelMissionButton& view)
{
    return FooterButton("hud/mission", "hud_mission")
        .OnClick(view, &LevelMissionButton::ShowLevelMissionPopupClick)
        .Child(Row(ProgressBar(Theme::Gold, 15).Tint(Theme::MutedInk).Grow().Into(view._fill))
                   .Padding(4)
                   .Fill(Theme::Ink, FullyRound)
                   .Pin(Vec2(0.5f), {0, -21}, {120, 0}))
        .Child(DoneMark().Pin({0.5f, 1}, {72, Step}, Vec2(60)).Into(view._done));
}

Element LevelMissionPopupLayout(LevelMissionPopup& popup)
{
    // The buy button stands outside Scrolling, so it stays in view however far the cards and
    // requirements are scrolled.
    return Dialog(popup, Heading("hud/mission", "level_mission_title"),
        Column(Scrolling(Column(Destinations(popup), Requirements(popup))),
            BuyButton(ButtonText().Into(popup.buttonText),
                Price("currency/money", Number(Theme::Strong).Named("Cost").Into(popup._needMoneyValue)))
                .Named("Next")
                .Into(popup._nextLevelButton)
                .OnClick(popup, &LevelMissionPopup::NextLevelClick)));
}
