/*
 * Lays out the language list: a card with region shortcuts over a scrolling list, in front of an
 * opaque blocker. The LocalePickerView receives the row template, the content area, the scroll
 * view and the shortcut buttons, and so has what it needs to fill and move the list. FlagAndNames
 * draws a language both in a row of the list and in the caption that the settings show.
 */
#include "scenes/screens/settings/SettingsLayouts.h"

#include "engine/text/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "scenes/ui/Dialog.h"
#include "screens/settings/LocalePickerCaptionView.h"
#include "screens/settings/LocalePickerRowView.h"
#include "screens/settings/LocalePickerView.h"

using Theme::Margin;
using Theme::Step;

namespace {

// Rows and captions both pass as a LocaleNameView, so a change here shows in the list and in the
// settings alike.
Element FlagAndNames(LocaleNameView& view)
{
    // The rim keeps a white flag from melting into the row.
    Element flag = Picture("", 120, 90)
                       .Named("Flag")
                       .Into(view.flagImage)
                       .Child(Element("Rim")
                                  .Fill(White, 4)
                                  .Border(3, Theme::Track)
                                  .Stretch(Edges::All(-2))
                                  .With<RoundedBox>([](RoundedBox& rim) { rim.hollow = true; }));
    return Row(std::move(flag),
        Column(Text(Theme::Strong).Named("Native").Left().OneLine().Into(view.nativeLabel),
            Text(Theme::Caption).Named("EnglishName").Left().OneLine().Into(view.englishLabel))
            .Spacing(Step / 2)
            .Grow())
        .Spacing(3 * Step);
}

/// A header's button is disabled, so it stands bare on the list.
void ShadeByState(Button& button)
{
    // The box must already be on the object, as the pointer is used without a check. RowLayout
    // therefore calls Fill before it adds the Button.
    RoundedBox& box = *button.GetObject().Get<RoundedBox>();
    button.stateChanged.Add(box, [&box](ButtonState state) {
        box.color = state == ButtonState::Disabled ? Transparent
            : state == ButtonState::Pressed        ? Theme::Track
                                                   : Theme::Panel;
    });
}

Element RowLayout(LocalePickerRowView& row)
{
    // The selection's frame lies over the row's own fill and under the names, so it hides the
    // shading of the button's states while it shows.
    return Stack(Element("Selected")
                     .Fill(Theme::Primary.Lighter(0.85f), Theme::Corner)
                     .Border(6, Theme::Primary)
                     .Into(row.selectedBackground),
        FlagAndNames(row).Padding(Margin, 0))
        .Fill(Theme::Panel, Theme::Corner)
        .Add<Button>(ShadeByState)
        .Into(row.button);
}

Element Shortcut(LocalePickerView& picker, LocaleMenuRegion region, const std::string& glyph)
{
    constexpr Theme::TextRole Label{Theme::MinTextSize, true, Theme::Primary};
    // The title serves as both the caption and the object's name, so a changed title renames the
    // object too.
    const std::string title(LocaleMenuCatalog::GetRegionTitle(region));
    return Tappable(Row(Glyph(glyph, 42, Theme::Primary), Number(Label, title))
                        .Padding(Step, 0)
                        .Fill(Theme::Card, 2 * Step)
                        .Border(3, Theme::Track))
        .Named(title)
        .Height(114)
        .Do([&picker, region](GameObject& object) {
            // Tappable has to come before this step, which looks up the Button on the finished
            // object. The entry is appended, so building the layout twice for one picker would
            // list each region twice.
            picker.regionShortcuts.push_back({region, object.Get<Button>()});
        });
}

Element Shortcuts(LocalePickerView& picker)
{
    using enum LocaleMenuRegion;
    // The first row is split into equal thirds. The second is split 3 to 2, so that of the width
    // left after the gap the first button takes 60 percent and the second 40.
    return Column(
        Row(Shortcut(picker, Americas, "globe-americas").Grow(), Shortcut(picker, Europe, "globe-europe-africa").Grow(),
            Shortcut(picker, Africa, "globe-europe-africa").Grow()),
        Row(Shortcut(picker, MiddleEastSouthAsia, "globe-central-south-asia").Grow(3),
            Shortcut(picker, AsiaPacific, "globe-asia-australia").Grow(2)))
        .Named("Regions")
        .Padding(2 * Step)
        .Spacing(Step)
        .Fill(Theme::Panel, 0);
}

Element List(LocalePickerView& picker)
{
    // The setup reads picker.content when the ScrollView is added, by which time the child "Rows"
    // must have been stored there. That is why it captures the picker and not the content's
    // present value. With a height of 0 the list asks for no room of its own and grows into what
    // the shortcuts leave.
    return Group(Element("Rows").Band(1, 1, Edges::Symmetric(2 * Step, 0)).Into(picker.content))
        .Named("Scroll")
        .Add<ScrollView>([&picker](ScrollView& view) { view.content = picker.content; })
        .Into(picker.scrollRect)
        .Into(picker.viewport)
        .Height(0)
        .GrowDown();
}

} // namespace

Element LocalePickerLayout(LocalePickerView& picker)
{
    // The rows are not built here. The picker gets their template and the content area to put them
    // in.
    picker.rowTemplate = ViewTemplate<LocalePickerRowView>("Row", RowLayout);
    // GrowDown is repeated on the list, the column around it and the card, because each passes the
    // spare height on to the next. The card blocks taps, so that one beside a row does not reach
    // the blocker's button behind it.
    Element card = DialogCard(Heading("things/language", "settings_language"),
        CloseButton().OnClick(picker, &LocalePickerView::Close),
        Column(Shortcuts(picker), List(picker)).Padding({.bottom = Margin}).Spacing(0).GrowDown());
    // The backdrop is opaque so that the city need not be drawn while the list glides.
    return Group(Element("Blocker").Fill(Theme::TopBar, 0).Stretch().Add<Button>().Into(picker.blockerButton),
        InSafeArea(Column(std::move(card).BlockTaps().GrowDown()))
            .Padding({Margin, Margin, Theme::TopBarHeight + Step, Margin}))
        .Stretch()
        .Hidden();
}

Element LocaleCaptionLayout(LocalePickerCaptionView& caption)
{
    return FlagAndNames(caption);
}
