/*
 * Lays out the settings dialog, from the sound and music switches through the language choice to
 * the privacy, exit and attribution buttons. Clicks call SettingsPopup's methods, except that the
 * language button is handed over as a reference. The popup also receives the graphics that show a
 * switch as on, and the language list, which hangs on the dialog itself.
 */
#include "scenes/screens/settings/SettingsLayouts.h"

#include "engine/text/TextGraphic.h"
#include "localization/languages/LocaleFlagCatalog.h"
#include "scenes/ui/Dialog.h"
#include "screens/settings/LocalePickerCaptionView.h"
#include "screens/settings/LocalePickerView.h"
#include "screens/settings/SettingsPopup.h"

using Theme::Step;

namespace {

/// One position of a switch: a track with its knob at the left (0) or the right (1).
Element SwitchTrack(Color color, float side, const std::string& glyph)
{
    // The knob of 66 and the padding of 9 on both sides make up the height of 84. Of the width of
    // 156 that leaves 72 for the knob to shift between a side of 0 and of 1. Its glyph takes the
    // track's colour.
    return Row(Row(Glyph(glyph, 36, color)).Fill(White, FullyRound).Size(66, 66))
        .Padding(9)
        .Align(side)
        .Fill(color, FullyRound)
        .Size(156, 84);
}

Element SwitchRow(const std::string& glyph, std::string labelKey, Ref<Graphic>& stateOn)
{
    // The "On" track has the same size as the other and lies over it, so showing or hiding that
    // one graphic turns the switch. The whole row takes the tap.
    return Tappable(Well(Row(Row(Glyph(glyph, 54)).Fill(Theme::Primary, FullyRound).Size(96, 96),
                             Text(Theme::Strong, std::move(labelKey)).Left().Grow(),
                             Stack(SwitchTrack(Theme::Disabled, 0, "x-lg"),
                                 SwitchTrack(Theme::Rising, 1, "check-lg").Named("On").Into(stateOn))))
                        .Spacing(2 * Step));
}

Element LanguageChoice(SettingsPopup& popup)
{
    Element caption = View<LocalePickerCaptionView>("Caption", LocaleCaptionLayout).Into(popup.languagePickerCaption);
    // No click is bound here. The popup gets the button itself through languagePickerButton.
    return Column(
        Row(Icon("things/language", 60), Text(Theme::Small, "settings_language").Tint(Theme::MutedInk), Divider())
            .Spacing(1.5f * Step),
        Tappable(Well(Row(std::move(caption).Grow(), Glyph("chevron-down", 48, Theme::Primary)))
                     .Spacing(2 * Step)
                     .Border(4, Theme::Track))
            .Named("Language")
            .Into(popup.languagePickerButton))
        .Spacing(Step);
}

Element SmallPrint(SettingsPopup& popup)
{
    // The spacer pushes the version to the left and the attribution to the right, and the
    // attribution alone can be tapped.
    return Row(Number(Theme::Caption).Named("Version").Into(popup.versionText), Spacer(),
        Tappable(Row(Text(Theme::Small, "settings_attribution").Tint(Theme::Primary),
                     Glyph("box-arrow-up-right", 36, Theme::Primary)))
            .Named("Attribution")
            .OnClick(popup, &SettingsPopup::AttributionClick))
        .Padding(Step, 0)
        .MinHeight(8 * Step);
}

} // namespace

Element SettingsPopupLayout(SettingsPopup& popup)
{
    // The catalogue is loaded anew whenever this layout runs, and is then held through a shared
    // pointer.
    popup.languageFlags = std::make_shared<LocaleFlagCatalog>(LocaleFlagCatalog::Load());
    // The order here is the order on the screen, from top to bottom. Privacy and Exit are stored
    // as well as bound, so the popup can reach the buttons themselves.
    Element body = Column(SwitchRow("volume-up-fill", "settings_sound", popup.soundStateOn)
                              .Named("Sound")
                              .OnClick(popup, &SettingsPopup::SoundButtonCLick),
        SwitchRow("music-note-beamed", "settings_music", popup.musicStateOn)
            .Named("Music")
            .OnClick(popup, &SettingsPopup::MusicButtonCLick),
        LanguageChoice(popup),
        PrimaryButton(Icon("things/privacy", 72), ButtonText("settings_privacy"))
            .Named("Privacy")
            .Into(popup.privacyOptionsButton)
            .OnClick(popup, &SettingsPopup::PrivacyOptionsClick),
        DangerButton(ButtonText("settings_exit"))
            .Named("Exit")
            .Into(popup.exitButton)
            .OnClick(popup, &SettingsPopup::ExitCLick),
        SmallPrint(popup));
    // The list is a child of the dialog and not of the body, so it can cover the whole screen and
    // is drawn over the card. Inside the column it would be laid out as one more row.
    return Dialog(popup, Heading("hud/settings", "settings_title"), std::move(body))
        .Child(View<LocalePickerView>("LanguageList", LocalePickerLayout).Into(popup.languagePicker));
}
