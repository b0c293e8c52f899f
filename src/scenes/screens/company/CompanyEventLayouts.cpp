/*
 * Lays out the news of a company's event twice: as a small tab that slides in from the right and
 * as a popup with the details. Both components get the same pair of trend sprites, and images for
 * the logo and the direction bound to their fields.
 */
#include "scenes/screens/company/CompanyLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/ui/Dialog.h"
#include "scenes/ui/Showcase.h"
#include "screens/company/CompanyNewEventButton.h"
#include "screens/company/CompanyNewEventPopup.h"

using Theme::Step;

namespace {

constexpr Vec2 TabSize{276, 144};

Element TabLayout(CompanyNewEventButton& tab)
{
    tab.raise = Sprite("things/trend_up");
    tab.fall = Sprite("things/trend_down");
    // Pinned by its top left corner to the place's top right one, the tab starts just outside it;
    // moving it 276 units to the left brings it fully in.
    const auto restBeyondEdge = [](RectTransform& rect) { rect.SetPivot({0, 1}); };
    return ChunkyButton(Theme::Gold,
        Row(Icon("", 96).Into(tab.companyLogo), Icon("", 96).Into(tab.eventDirection)).Padding(1.5f * Step, 0).Align(0),
        30)
        .Child(Icon("hud/event", 66).Pin({0, 1}, {0, 33}, Vec2(66)))
        .Pin({1, 1}, {}, TabSize)
        .With<RectTransform>(restBeyondEdge)
        .OnClick(tab, &CompanyNewEventButton::ShowCompany);
}

} // namespace

Element CompanyEventTab()
{
    // The place holds the distance of 190 from the top, so the tab's own position starts from
    // zero.
    return Group(View<CompanyNewEventButton>("EventTab", TabLayout))
        .Named("EventTabPlace")
        .Pin({1, 1}, {0, -190}, TabSize);
}

Element CompanyNewEventPopupLayout(CompanyNewEventPopup& popup)
{
    popup.raise = Sprite("things/trend_up");
    popup.fall = Sprite("things/trend_down");
    return Dialog(popup, Heading("things/news", "company_event_title"),
        Column(Showcase(Theme::Gold,
                   Row(Icon("", 216).Into(popup.companyLogo), Icon("", 216).Into(popup.raiseImage)).Spacing(4 * Step))
                   .Height(324),
            Number(Theme::Title).Named("Name").Into(popup.companyName),
            Text(Theme::Body).Named("Description").Into(popup.eventDescription),
            PrimaryButton(ButtonText("button_to_company"))
                .Named("ToCompany")
                .OnClick(popup, &CompanyNewEventPopup::ShowCompanyCLick)));
}
