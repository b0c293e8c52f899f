/*
 * Checks which fonts localized texts receive, and when the memory behind those fonts is taken and
 * given back. The stack tests assign a language to a RichText, then compare diagnostic counts, and
 * in one case the process memory map, as texts are released, destroyed or moved to another
 * language. The bold tests put TextLabels under LocalizedBoldFontGroup objects and switch the
 * language. There a switch works in two stages: the font arrives at once, and labels that do not
 * show the script drop it by the next Step, so the order of SetLanguage, Step and expectation
 * matters.
 */
#include "base/text/Utf8.h"
#include "engine/text/TextLabel.h"
#include "engine/text/fonts/FallbackFonts.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontStack.h"
#include "localization/PresentationTest.h"
#include "localization/fonts/LocalizedBoldFontGroup.h"
#include "localization/fonts/LocalizedFontProfileCatalog.h"
#include "localization/fonts/LocalizedFontProfileRuntimeOwner.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"
#include "localization/languages/LocaleMenuCatalog.h"

#include <set>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using namespace LocalizedFontStackCatalog;

// Reads the process's own memory map, where the line of a file-backed mapping ends with the file's
// path, so a bare file name matches in whatever folder it lies. This tells whether a font file is
// really held, independently of the counters kept by the code under test.
bool IsMapped(std::string_view fileName)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(fileName))
            return true;
    }
    return false;
}

class FontStackTest : public PresentationTest {
protected:
    // True only when the call succeeds and the stack it hands back is the very object the text now
    // uses; an equal copy would fail.
    static bool Assign(RichText& text, std::string_view id)
    {
        std::shared_ptr<const FontStack> stack;
        return TryAssign(text, id, stack) && stack == text.GetFontStack();
    }

    // Resident profiles come first, those waiting for release second. A waiting profile still
    // counts as resident, so (3, 1) means three loaded, one of them on its way out.
    static std::pair<int, int> ResidentAndPending()
    {
        return {Diagnostics().ResidentProfileCount, Diagnostics().PendingReleaseProfileCount};
    }
};

TEST_F(FontStackTest, EveryLanguagesOwnStackHasItsNativeNameDigitsAndSignsInBothWeights)
{
    RichText& text = AddText();
    for (const LocaleMenuEntry& entry : LocaleMenuCatalog::Entries()) {
        SCOPED_TRACE(entry.LocalizationId);
        ASSERT_TRUE(Assign(text, entry.LocalizationId));
        const std::string sample =
            entry.NativeDisplayName() + " Crumb & Co 0123456789 $€£¥₹₽%+−×’\u00A0\u202F";
        // Each character is looked up alone, so a failure prints the code point that has no font,
        // or whose font has no bold partner.
        for (const char32_t character : Utf8::Decode(sample)) {
            const std::shared_ptr<Font> font = text.GetFontStack()->Find({&character, 1});
            EXPECT_TRUE(font && font->GetBold()) << std::hex << static_cast<int>(character);
        }
        // The same sample is laid out plain and inside a bold tag, so one count covers the glyphs
        // of both weights.
        text.SetText(sample + "<b>" + sample + "</b>");
        EXPECT_EQ(text.CountMissingGlyphs(), 0);
    }
}

using ShippedTextsTest = EngineTest;

TEST_F(ShippedTextsTest, EveryCharacterOfEveryTableHasAGlyph)
{
    auto& text = Canvas::Create(Root(), "Canvas").GetObject().AddChild("Text").Add<RichText>();
    const std::vector<TextResource> tables = Resources::ListTexts("Localization");
    // Without this check an empty folder would let the loop below pass without testing anything.
    ASSERT_FALSE(tables.empty());
    for (const TextResource& table : tables) {
        std::shared_ptr<const FontStack> stack;
        ASSERT_TRUE(TryAssign(text, table.name, stack)) << table.name;
        const std::u32string characters = Utf8::Decode(table.ReadText());
        // The set leaves each distinct character once, which keeps long tables cheap, and setting
        // one character at a time lets the failure message name it.
        for (const char32_t character : std::set(characters.begin(), characters.end())) {
            text.SetText(Utf8::Encode({&character, 1}));
            EXPECT_EQ(text.CountMissingGlyphs(), 0) << table.name << ": " << text.GetText();
        }
    }
}

TEST_F(FontStackTest, RussianHasAProfileWithoutBeingATarget)
{
    LocalizedFontProfileDefinition profile;
    EXPECT_TRUE(LocalizedFontProfileCatalog::TryGetProfile("Russian", profile));
    EXPECT_EQ(profile.MatrixKey, "DV");
    // Ids are matched with their case, so the lower-case spelling finds no profile.
    EXPECT_FALSE(LocalizedFontProfileCatalog::TryGetProfile("russian", profile));
    EXPECT_TRUE(profile.LocalizationIds.empty());
    // One fewer than the 172 menu entries that the language tests expect.
    EXPECT_EQ(LocalizedFontProfileCatalog::TargetLocalizationIds().size(), 171u);
    EXPECT_THAT(LocalizedFontProfileCatalog::TargetLocalizationIds(), testing::Not(testing::Contains("Russian")));
}

TEST_F(FontStackTest, AProfileGivesItsMemoryBackAFrameAfterItsLastText)
{
    RichText& text = AddText();
    ASSERT_TRUE(Assign(text, "Japanese"));
    text.SetText("買<b>う</b>");
    EXPECT_EQ(text.CountMissingGlyphs(), 0);
    EXPECT_TRUE(IsMapped("NotoSansCJK-Regular.ttc") && IsMapped("NotoSansCJK-Bold.ttc"));
    // Measured while Japanese is in use, to be compared after the release with the last diagnostic
    // value.
    const std::int64_t bothFonts = Diagnostics().ResidentFontDataBytes;

    EXPECT_TRUE(Release(text));
    text.GetObject().SetActive(false);
    Tick();
    // Giving up the last text does not unload anything yet: Japanese stays resident beside the
    // default profile and is merely marked as pending.
    EXPECT_EQ(ResidentAndPending(), std::pair(2, 1));
    Step();
    // After the step the byte count is back to the default stack's main font alone, while the last
    // value still shows what was held with Japanese loaded.
    EXPECT_THAT(
        Diagnostics(), FieldsAre(2, 1, 1, 1, 0, FontStack::Default()->GetMainFont()->GetDataLength(), bothFonts));
    EXPECT_FALSE(IsMapped("NotoSansCJK-Regular.ttc") || IsMapped("NotoSansCJK-Bold.ttc"));
}

// Follows one pending slot through several switches. Going from Thai to Khmer leaves default, Thai
// and Khmer resident with Thai pending. Going back to Thai reuses it, so the load count stays at 3
// and Khmer becomes pending instead. Arabic then pushes Khmer out, which is why the total is again
// 3 and not 4.
TEST_F(FontStackTest, APendingProfileIsKeptByANewTextAndDroppedForAnotherProfile)
{
    RichText& text = AddText();
    Assign(text, "Thai");
    // Assigning the same language twice must not count the text twice, or Thai would not become
    // pending when the text leaves it.
    Assign(text, "Thai");
    Assign(text, "Khmer");
    EXPECT_EQ(ResidentAndPending(), std::pair(3, 1));
    Assign(text, "Thai");
    EXPECT_EQ(Diagnostics().LoadCount, 3);
    Assign(text, "Arabic");
    EXPECT_EQ(ResidentAndPending(), std::pair(3, 1)) << "Khmer went before Arabic was loaded";
    Assign(text, "English");
    ReleaseUnusedProfiles();
    EXPECT_EQ(ResidentAndPending(), std::pair(2, 0)) << "Arabic is pinned";
}

TEST_F(FontStackTest, TextsDestroyedWithoutAReleaseAreSwept)
{
    for (const char* id : {"Thai", "Thai", "Khmer"}) {
        RichText& text = AddText();
        Assign(text, id);
        // The text goes without calling Release, so the owner has to find out by itself that its
        // user is gone.
        text.GetObject().DestroyImmediately();
    }
    Step();
    Step();
    EXPECT_EQ(ResidentAndPending(), std::pair(1, 0));
}

TEST_F(FontStackTest, AMainFontThatTwoProfilesShareIsCountedAndFreedOnce)
{
    RichText& bengali = AddText();
    RichText& assamese = AddText();
    Assign(bengali, "Bengali");
    // Taken with Bengali alone. The later check expects the same number twice, so adding Assamese
    // added no bytes, and releasing Bengali freed none because Assamese still uses the font.
    const std::int64_t bytes = Diagnostics().ResidentFontDataBytes;
    Assign(assamese, "Assamese");
    Release(bengali);
    Step();
    EXPECT_THAT(Diagnostics(), FieldsAre(3, 1, 0, 2, 0, bytes, bytes));

    // Destroying the owner puts texts still in use back on the default stack, which leaves
    // Assamese nothing to release afterwards.
    LocalizedFontProfileRuntimeOwner::instance->GetObject().DestroyImmediately();
    EXPECT_EQ(assamese.GetFontStack(), FontStack::Default());
    EXPECT_EQ(Diagnostics().ShapingCacheClearCount, 1);
    EXPECT_FALSE(Release(assamese));
}

TEST_F(FontStackTest, AMissingStackOrMainFontLeavesTheTextOnItsOldStack)
{
    // The two removals break loading at different points: Thai loses its stack description, Khmer
    // keeps that but loses the font file it names.
    RemoveFontAsset("RichText/Stacks/Thai.json");
    RemoveFontAsset("Files/NotoSansKhmer-Regular.ttf");
    RichText& text = AddText();
    Assign(text, "Tamil");
    EXPECT_FALSE(Assign(text, "Thai"));
    EXPECT_FALSE(Assign(text, "Khmer"));
    EXPECT_EQ(text.GetFontStack()->GetMainFont()->GetName(), "NotoSansTamil-Regular");

    std::shared_ptr<const FontStack> stack;
    EXPECT_FALSE(TryLoad("Khmer", stack));
    EXPECT_TRUE(TryLoad("Korean", stack));
    // Loading Korean without assigning it to a text adds no resident profile, so the count covers
    // the default and Tamil.
    EXPECT_EQ(ResidentAndPending(), std::pair(2, 0));
}

TEST_F(FontStackTest, PlainLabelsDrawHanCharactersAsTheCurrentLanguageDoes)
{
    // Chinese and Japanese share this code point but draw it differently, so the language has to
    // decide which font answers.
    EXPECT_EQ(FallbackFonts::Find(U"直")->GetName(), "SourceHanSansCN-Regular");
    SetLanguage("Japanese");
    EXPECT_EQ(FallbackFonts::Find(U"直")->GetName(), "SourceHanSansJP-Regular");
}

class BoldFontTest : public PresentationTest {
protected:
    GameObject& AddGroup(GameObject& parent)
    {
        return parent.AddChild("Group").Add<LocalizedBoldFontGroup>().GetObject();
    }

    static TextLabel& AddLabel(GameObject& group, std::string_view text, FontStyle style = FontStyle::Bold)
    {
        auto& label = group.AddChild("Label").Add<TextLabel>();
        label.SetText(text);
        label.SetFontStyle(style);
        return label;
    }

    // An empty name means that the label has no font of its own set.
    static std::string FontOf(const TextLabel& label) { return label.GetFont() ? label.GetFont()->GetName() : ""; }
};

TEST_F(BoldFontTest, BoldLabelsKeepTheScriptsFontOnlyWhileTheyShowThatScript)
{
    GameObject& group = AddGroup(canvas);
    TextLabel& title = AddLabel(group, "買う", FontStyle::BoldAndItalic);
    TextLabel& digits = AddLabel(group, "125");
    TextLabel& plain = AddLabel(group, "買う", FontStyle::Normal);
    // Bold through its font asset and not through its style, so the group has to recognise both
    // ways of being bold.
    TextLabel& boldByFont = AddLabel(group, "買う", FontStyle::Normal);
    boldByFont.SetFont(Font::Load("LocalizationFonts/DejaVuSansCondensed-Bold"));

    SetLanguage("Thai");
    SetLanguage("Japanese");
    // Right after the switch even a label with digits alone holds the Japanese font; the step
    // below takes it away because the text has no Japanese characters.
    EXPECT_EQ(FontOf(digits), "SourceHanSansJP-Bold");
    Step();
    EXPECT_THAT((std::array{FontOf(title), FontOf(digits), FontOf(plain), FontOf(boldByFont)}),
        ElementsAre("SourceHanSansJP-Bold", "", "", "SourceHanSansJP-Bold"));
    // The bold flag is removed while a real bold font is in place, since keeping both would
    // embolden the glyphs a second time. Italic stays, and leaving Japanese restores the original
    // style and font.
    EXPECT_EQ(title.GetFontStyle(), FontStyle::Italic);
    EXPECT_EQ(digits.GetFontStyle(), FontStyle::Bold);

    SetLanguage("English");
    EXPECT_EQ(FontOf(boldByFont), "DejaVuSansCondensed-Bold");
    EXPECT_EQ(title.GetFontStyle(), FontStyle::BoldAndItalic);
    EXPECT_THAT(LocalizedBoldFontGroup::Diagnostics(), FieldsAre(1, 1, 0));
    // Both labels must stop showing Japanese before the step, after which the bold file may no
    // longer be mapped.
    title.SetText("Buy");
    boldByFont.SetText("Buy");
    Step();
    EXPECT_FALSE(IsMapped("NotoSansCJK-Bold.ttc"));
}

TEST_F(BoldFontTest, GroupsShareAFontAndOwnOnlyTheirNearestLabels)
{
    GameObject& outer = AddGroup(canvas);
    GameObject& inner = AddGroup(outer);
    TextLabel& outerLabel = AddLabel(outer, "ซื้อ");
    TextLabel& innerLabel = AddLabel(inner, "ซื้อ");
    AddLabel(AddGroup(canvas), "125");
    SetLanguage("Thai");
    // Three labels hold one shared font. After the step the last value falls to 2, because the
    // label showing digits lets go.
    EXPECT_THAT(LocalizedBoldFontGroup::Diagnostics(), FieldsAre(1, 0, 3));
    Step();
    EXPECT_THAT(LocalizedBoldFontGroup::Diagnostics(), FieldsAre(1, 0, 2));

    // Setting the language again must not bring the font back to a disabled group's label. The
    // inner label keeps its font, since it belongs to the nearer group.
    outer.Get<LocalizedBoldFontGroup>()->SetEnabled(false);
    SetLanguage("Thai");
    EXPECT_EQ(FontOf(outerLabel), "");
    EXPECT_EQ(FontOf(innerLabel), "NotoSansThai-Bold");
    innerLabel.GetObject().DestroyImmediately();
    Step();
    LocalizedBoldFontGroup::ReleaseUnusedFonts();
    EXPECT_THAT(LocalizedBoldFontGroup::Diagnostics(), FieldsAre(0, 0, 0));
}

TEST_F(BoldFontTest, AllTenFontsLoadAndAMissingOneIsLoggedOnce)
{
    std::set<std::string> names;
    for (const LocaleMenuEntry& entry : LocaleMenuCatalog::Entries()) {
        // LoadFont returns null for a language without a regional bold font, so those entries are
        // passed over. Several languages may share a font, hence the set of names.
        if (const std::shared_ptr<Font> font = LocalizedBoldFontGroup::LoadFont(entry.LocalizationId)) {
            names.insert(font->GetName());
            EXPECT_TRUE(LocalizedBoldFontGroup::ContainsRegionalScript(entry.NativeName, entry.LocalizationId));
        }
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_FALSE(LocalizedBoldFontGroup::ContainsRegionalScript("ซื้อ", "Japanese"));

    RemoveFontAsset("NotoSansThai-Bold.json");
    TextLabel& label = AddLabel(AddGroup(canvas), "ซื้อ");
    AddGroup(canvas);
    SetLanguage("Thai");
    Step();
    // With no replacement font the label has to keep its bold style, or it would lose its weight
    // altogether. Two groups meet the missing font, yet one error is logged.
    EXPECT_EQ(label.GetFontStyle(), FontStyle::Bold);
    EXPECT_THAT(TakeLog(LogLevel::Error),
        ElementsAre("Localized bold font LocalizationFonts/NotoSansThai-Bold is missing for Thai. Using the original "
                    "project font."));
}

} // namespace
