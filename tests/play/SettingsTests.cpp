/*
 * Exercises the settings popup: sound and music, links and privacy, and above all the choice of
 * language. The language tests go from the device's locale through the redrawing of open screens
 * to the long scrolling list with its reused rows and fonts. `FakeLanguage` builds a separate
 * resource folder whose texts carry a mark, so a test can tell which labels were really translated
 * again. The constructor starts a game with shares and a second area, which gives the screens
 * something to show.
 */
#include "engine/resources/Resources.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/fonts/LocalizedFontProfileCatalog.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"
#include "localization/formatting/LocalizedTextDirectionResolver.h"
#include "platform/local/LocalNotifications.h"
#include "screens/settings/LocalePickerRowView.h"
#include "screens/settings/LocalePickerView.h"
#include "screens/settings/SettingsPopup.h"
#include "simulation/sound/AudioManager.h"
#include "support/PlayTest.h"
#include "support/TemporaryFolder.h"

#include <regex>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SettingsTest : public PlayTest {
protected:
    SettingsTest() { StartFrom(*this, {.money = 5000, .areas = 2, .votingShares = 3, .dividendShares = 1}); }

    static SettingsPopup& Popup() { return *Gui().settingsPopup; }
    static LocalePickerView& Picker() { return *Popup().languagePicker; }
    static std::vector<LocalePickerRowView*> Rows()
    {
        return Picker().GetObject().GetAllInChildren<LocalePickerRowView>();
    }

    void OpenList()
    {
        TapButton("TopBar/Settings");
        TapButton("SettingsPopup/Language");
    }

    /// Replaces that language with English in which every text ends in the mark.
    void FakeLanguage(const std::string& id)
    {
        // English is read while the original resources are still in use; the root is switched only
        // at the very end.
        const auto english = LocalizationService::GetLocalizationKeyValue().value();
        std::string table = "Id," + id + "\n";
        for (const auto& [key, text] : english) {
            // The header line already holds the "Id" row. Every text is quoted and its own quotes
            // are doubled, as CSV requires: say "hi" becomes "say ""hi""§".
            if (key != "Id")
                table += key + ",\"" + std::regex_replace(text, std::regex("\""), "\"\"") + Mark + "\"\n";
        }
        assets.Write("Localization/" + id + ".csv", table);
        assets.Write("Localization/English.csv", Resources::ReadText("Localization/English.csv"));
        // The new root needs everything besides the tables too, so the other entries are linked.
        // The localization folder is left out because a link to it would lead the writes above
        // into the real tables.
        for (const auto& entry : std::filesystem::directory_iterator(Resources::Locate(""))) {
            if (entry.path().filename() != "Localization")
                std::filesystem::create_symlink(entry.path(), assets.Path() / entry.path().filename());
        }
        Resources::SetRoot(assets.Path());
    }

    static constexpr const char* Mark = "§";
    TemporaryFolder assets;
};

TEST_F(SettingsTest, SwitchesSoundAndMusicAndRemembersThem)
{
    TapButton("TopBar/Settings");
    const long clicks = CountSounds("click");
    TapButton("SettingsPopup/Sound");
    // The tap that turns the sound off must be silent itself, while the tap that turns it on is
    // heard.
    EXPECT_EQ(CountSounds("click"), clicks);
    TapButton("SettingsPopup/Sound");
    EXPECT_EQ(CountSounds("click"), clicks + 1);
    TapButton("SettingsPopup/Music");
    EXPECT_FALSE(AudioManager::instance->GetMusicState());

    // An orderly close and a new start show that the switches come from saved preferences and not
    // from memory.
    Close();
    Start();
    WaitForGameplay(*this);
    TapButton("TopBar/Settings");
    EXPECT_TRUE(Popup().soundStateOn->IsActiveAndEnabled());
    EXPECT_FALSE(Popup().musicStateOn->IsActiveAndEnabled());
}

TEST_F(SettingsTest, LinksToTheIconsAndOffersPrivacyOptionsOnlyWhileRequired)
{
    TapButton("TopBar/Settings");
    TapButton("SettingsPopup/Attribution");
    EXPECT_THAT(platform.GetHost().openedUrls, ElementsAre("https://icons.getbootstrap.com/"));
    EXPECT_FALSE(FindButton("SettingsPopup/Exit"));

    EXPECT_TRUE(WaitUntil([this] { return CanTap("SettingsPopup/Privacy"); }));
    // The consent answer changes before the tap, so asking again finds that no options are
    // required and the button goes away.
    platform.outcomes.consent = ConsentOutcome::NotRequired;
    TapButton("SettingsPopup/Privacy");
    EXPECT_TRUE(WaitUntil([this] { return !FindButton("SettingsPopup/Privacy"); }));
}

TEST_F(SettingsTest, ADeviceInALanguageWithATableStartsTheGameInIt)
{
    // The last two differ only by the script in the tag: plain sr-RS picks Cyrillic, and Latn
    // picks the Latin table.
    const std::pair<const char*, const char*> devices[] = {{"sv-SE", "Swedish"}, {"mr-IN", "Marathi"},
        {"zu-ZA", "Zulu"}, {"sr-RS", "Serbian"}, {"sr-Latn-RS", "SerbianLatin"}};
    // Taken before the first reset, while the game is still in English. `Translate` follows the
    // current language, so later calls give other texts.
    const std::string english = Translate("tutorial_step_0");
    for (const auto& [tag, id] : devices) {
        Reset();
        platform.locale = tag;
        Start();
        ASSERT_TRUE(WaitUntil(GUIManager::IsGameplayReady)) << tag;
        EXPECT_EQ(LocalizationService::Instance()->Localization(), id) << tag;
        // The mentor welcomes a new player.
        const std::string welcome = Translate("tutorial_step_0");
        EXPECT_NE(welcome, english) << tag;
        EXPECT_TRUE(WaitUntil([&] { return FindText("Mentor/Speech") == welcome; })) << tag;
    }
}

TEST_F(SettingsTest, ChangingTheLanguageRedrawsEverythingThatIsOpen)
{
    // The marked table must be in place before the language is chosen. The screens below are then
    // opened in plain English, on top of each other.
    FakeLanguage("EnglishCanada");
    Company& company = CompanyAt(0);
    company.AddEvent(true, 1, 400);
    Level().AddGameTask(true);
    Gui().ShowCompanyWindow(company);
    Gui().ShowCompaniesTableWindow();
    Gui().ShowHolding(1);
    Gui().ShowAutoModePopup(company, {});
    Gui().ShowDoIssueVotingSharesPopup(company);
    Gui().ShowDividendSharesInfoPopup(company, {});
    Gui().ShowBoostParameterPopup(company, company.GetParameters().Values().front());
    Gui().ShowCompanyEventPopup(&company);
    Gui().ShowIngotsFactoryPopup();
    Gui().ShowTaskPopup();
    Gui().ShowLevelMissionPopup();
    Gui().ShowSettingsPopup();
    Level().playState = false;

    TapButton("SettingsPopup/Language");
    TapButton("LanguageList/EnglishCanada");
    EXPECT_FALSE(Picker().IsActiveAndEnabled());
    EXPECT_EQ(FindText("SettingsPopup/Caption/Native"), "English (Canada)");

    int redrawn = 0;
    for (const RichText* text : World::Current().GetSceneRoot().GetAllInChildren<RichText>()) {
        const bool marked = text->GetText().find(Mark) != std::string::npos;
        // Texts without a lower-case letter, such as numbers and prices, carry no words to
        // translate and may lack the mark. Names of languages are exempt as well, since they are
        // written in their own language.
        const bool worded = std::regex_search(text->GetText(), std::regex("[a-z]"));
        redrawn += marked;
        EXPECT_TRUE(marked || !worded || text->GetObject().GetInParents<LocaleNameView>())
            << text->GetObject().GetPath() << ": " << text->GetText();
    }
    // Guards against a loop that passes because it found hardly any text.
    EXPECT_GT(redrawn, 50);

    Wait(1);
    EXPECT_THAT(platform.files->Read("analytics.jsonl"), testing::Optional(HasSubstr("language_changed")));
    // The notification was scheduled in the old language and must be written again too.
    EXPECT_THAT(platform.GetNotifications().GetScheduled().at(0).notification.text, HasSubstr(Mark));
}

TEST_F(SettingsTest, TheListOpensOnTheChosenLanguageAndClosesWithThePopup)
{
    OpenList();
    // Moves the list away from the chosen language first, so that finding it centred later cannot
    // be a leftover scroll position.
    TapButton("Regions/EUROPE");
    TapButton("SettingsPopup/LanguageList/Close");
    Picker().SetSelectedLocalization("Arabic");
    TapButton("SettingsPopup/Language");
    EXPECT_NEAR(FindButton("LanguageList/Arabic")->rect.Center().y, Picker().viewport->GetScreenRect().Center().y, 1);
    for (const LocalePickerRowView* row : Rows()) {
        EXPECT_EQ(row->selectedBackground->IsActiveAndEnabled(), row->LocalizationId() == "Arabic");
        EXPECT_EQ(row->nativeLabel->GetHorizontalAlignment() == HorizontalAlignment::Right,
            LocalizedTextDirectionResolver::IsRightToLeft(row->LocalizationId()));
        // Only a label that reaches the row's edge can show its alignment.
        EXPECT_NEAR(
            row->nativeLabel->GetRectTransform().GetScreenRect().Max().x, row->button->GetTapRect().Max().x, 24);
    }

    TapButton("Regions/MIDDLE EAST & SOUTH ASIA");
    const Rect header = FindButton("LanguageList/Header")->rect;
    // Screen heights grow upwards, so the larger edge is the top. The region's header has to rest
    // there, and a tap on it must not pick a language or close the list.
    EXPECT_NEAR(header.Max().y, Picker().viewport->GetScreenRect().Max().y, 1);
    Tap(header.Center());
    EXPECT_TRUE(Picker().IsActiveAndEnabled());

    // The popup is hidden while its list is still open. Opening it again must show the settings
    // and not the list.
    Gui().ForceHideAll();
    TapButton("TopBar/Settings");
    EXPECT_FALSE(Picker().IsActiveAndEnabled());
}

TEST_F(SettingsTest, FlingingTheListReusesItsRowsAndKeepsOnlyTheFontsInViewAndThePinnedOnes)
{
    using enum LocalizedFontProfileId;
    OpenList();
    const ScrollView& scroll = *Picker().scrollRect;
    const Rect view = Picker().viewport->GetScreenRect();
    // The drag goes up the view and pushes the list towards its end. The count of 100 stops the
    // loop if the end is never reached.
    for (int fling = 0; fling < 100 && scroll.GetOffset() < scroll.GetMaxOffset(); ++fling) {
        Drag({view.Center().x, view.y + 10}, {view.Center().x, view.Max().y - 10}, 0.2);
        Wait(0.3);
    }
    Wait(2);
    ASSERT_EQ(scroll.GetOffset(), 31'920 - Picker().viewport->GetSize().y);
    // The number of rows depends on the view and not on the length of the list. A view of 700 with
    // a pitch of 100 would allow 14 rows, however many languages there are.
    EXPECT_LE(Picker().InstantiatedRowCount(), Picker().viewport->GetSize().y / Picker().RowPitch() + 7);

    const auto profileOf = [](std::string_view id) { return LocalizedFontProfileCatalog::Find(id)->Id; };
    const std::set pinned{DejaVu, profileOf("Arabic"), profileOf("Hebrew")};
    // Languages may share a font profile, so a set is used to count each one once. The pinned
    // profiles count even when none of their rows is in view.
    std::set needed = pinned;
    for (const LocalePickerRowView* row : Rows()) {
        // Rows without a language have no profile to look up.
        if (!row->LocalizationId().empty())
            needed.insert(profileOf(row->LocalizationId()));
    }
    EXPECT_GT(LocalizedFontStackCatalog::Diagnostics().ReleaseCount, 10);
    EXPECT_EQ(LocalizedFontStackCatalog::Diagnostics().ResidentProfileCount, needed.size());

    TapButton("SettingsPopup/LanguageList/Close");
    Wait(0.2);
    // With the list closed nothing is in view, so only the pinned profiles may stay loaded.
    EXPECT_EQ(LocalizedFontStackCatalog::Diagnostics().ResidentProfileCount, pinned.size());
}

} // namespace
