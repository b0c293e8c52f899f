/*
 * Checks how a translated string reaches a text component, from the presenter functions up through
 * the view to the localizer components. The presenter tests call Present, FormatAndPresent and
 * Release directly and compare the returned status with the shared counters. The view tests add
 * the current language and the error log. The localizer tests put a component beside a text, let a
 * Step start it, and then expect a change of language to reach the text within the SetLanguage
 * call itself.
 */
#include "base/Exceptions.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextMesh.h"
#include "engine/text/WorldText.h"
#include "engine/text/layout/ShapedText.h"
#include "localization/PresentationTest.h"
#include "localization/fonts/LocalizedFontSizeOverride.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"
#include "localization/presentation/LocalizedTextView.h"
#include "localization/presentation/UILocalizationKeys.h"

using testing::ElementsAre;

namespace {

using enum LocalizedTextPresentationStatus;
using namespace LocalizedTextPresenter;
using Counts = LocalizedTextPresentationDiagnostics;

constexpr auto Locale = LocalizedTextDirectionPolicy::Locale;

class PresenterTest : public PresentationTest {
protected:
    // Puts the text on the object before the localizer. The key is set before the next Step, so a
    // localizer that starts in that Step already finds it.
    template <class Text, class Localizer = UILocalization>
    Localizer& AddLocalizer(const std::string& key)
    {
        auto& localizer = AddText<Text>().GetObject().template Add<Localizer>();
        localizer.Key = key;
        return localizer;
    }

    static std::string Shown(const Component& localizer)
    {
        return localizer.GetObject().Get<TextProperty>()->GetText();
    }
};

TEST_F(PresenterTest, WritesOnlyWhatIsNotShownAndCountsHitsAndMisses)
{
    RichText& text = AddText();
    text.SetText("Buy");
    EXPECT_EQ(Present(text, "English", "Buy", Locale), Applied) << "the automatic direction never counts as shown";
    // Overflows is asked before the count is taken and again after the later calls. Had a call in
    // between made the text shape itself anew, the two counts would differ.
    text.Overflows();
    const std::int64_t shapings = ShapedText::ShapingCount();
    EXPECT_EQ(Present(text, "English", "Buy", Locale), Unchanged);
    // The first number counts the calls, and the last two split them into Applied and Unchanged: 2
    // is 1 + 1 here, 5 is 2 + 3 further down, and 6 is 2 + 4 at the end.
    EXPECT_EQ(Diagnostics(), (Counts{2, 1, 1, 0, 1, 1}));

    text.GetRectTransform().SetSizeDelta({300, 50});
    EXPECT_EQ(Present(text, "English", "Buy", Locale), Unchanged);
    EXPECT_EQ(FormatAndPresent(text, "English", "Buy", Locale, {}), Unchanged);
    text.Overflows();
    EXPECT_EQ(ShapedText::ShapingCount(), shapings);

    // The text is changed behind the presenter's back. The same request as before must now be
    // Applied, so the comparison has to be with what the component shows and not with the last
    // request.
    text.SetText("Sell");
    EXPECT_EQ(FormatAndPresent(text, "English", "Buy", Locale, {}), Applied);
    EXPECT_EQ(Diagnostics(), (Counts{5, 1, 4, 3, 2, 3}));

    EXPECT_TRUE(Release(text));
    EXPECT_FALSE(Release(text));
    // Releasing forgets the text but does not clear it, so presenting the same string again still
    // finds it shown.
    EXPECT_EQ(Present(text, "English", "Buy", Locale), Unchanged);
    EXPECT_EQ(Diagnostics(), (Counts{6, 1, 5, 4, 2, 4}));
}

TEST_F(PresenterTest, FormatsInTheLanguagesDirection)
{
    RichText& text = AddText();
    EXPECT_EQ(FormatAndPresent(text, "Hebrew", "קנה {0}", Locale, {LocalizedTextSegment::LeftToRight("$5")}), Applied);
    // U+2066 and U+2069 are the Unicode marks that open and close a left-to-right isolate. They
    // keep the order of $5 from being changed by the Hebrew around it.
    EXPECT_EQ(text.GetText(), "קנה \u2066$5\u2069");
    EXPECT_EQ(text.GetBaseDirection(), TextDirection::RightToLeft);
    // The string is the one already shown, and the change of direction alone is enough for
    // Applied.
    EXPECT_EQ(Present(text, "Hebrew", text.GetText(), LocalizedTextDirectionPolicy::ForceLeftToRight), Applied);
    EXPECT_EQ(text.GetBaseDirection(), TextDirection::LeftToRight);
}

TEST_F(PresenterTest, AFailureIsCountedAndLeavesTheTextAsItWas)
{
    RichText& text = AddText();
    text.SetText("Old");
    text.SetModifierConfigs({});
    // Italic is the one modifier this text knows, so a well-formed bold tag below fails with
    // MissingRichTextModifier.
    text.SetModifiers({ModifierRegister::Of<ItalicParseRule, ItalicModifier>()});
    const Ref<RichText> destroyed = AddText();
    destroyed->GetObject().DestroyImmediately();

    // Several calls here carry two faults, which fixes the order of the checks: a destroyed text
    // is reported before an empty ID, and broken markup before an unknown language. IDs are
    // case-sensitive, so english has no font stack.
    EXPECT_EQ(Present(destroyed, "", "New", Locale), MissingRenderer);
    EXPECT_EQ(Present(text, "", "New", Locale), MissingLocalizationId);
    EXPECT_EQ(Present(text, "english", "<i>New</i>", Locale), MissingFontStack);
    EXPECT_EQ(Present(text, "english", "<i>New", Locale), InvalidRichText);
    EXPECT_EQ(Present(text, "English", "<b>New</b>", Locale), MissingRichTextModifier);
    EXPECT_THROW(Present(text, "English", "New", LocalizedTextDirectionPolicy{3}), ArgumentOutOfRangeException);
    EXPECT_THROW(FormatAndPresent(text, "English", "{0}", Locale, {}), FormatException);

    EXPECT_EQ(text.GetText(), "Old");
    // Five calls returned a failure, one of each kind. The two that threw are not counted at all.
    EXPECT_EQ(Diagnostics(), (Counts{5, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
}

TEST_F(PresenterTest, TheSizeOverrideFollowsTheLanguageEvenWhenTheTextIsRefused)
{
    RichText& text = AddText();
    auto& sizeOverride = text.GetObject().Add<LocalizedFontSizeOverride>();
    sizeOverride.forceSingleLine = true;
    sizeOverride.forcePhysicalLeftAlignment = true;
    const auto settingsIn = [&](std::string_view id) {
        // The unclosed tag gets the text refused, yet the override must still take effect. Hebrew
        // comes after Urdu to show that the size returns from 45 to 30 instead of building on the
        // previous language.
        Present(text, id, "<b>", Locale);
        return std::pair(text.GetMaxFontSize(), text.GetHorizontalAlignment());
    };
    EXPECT_EQ(settingsIn("Urdu"), std::pair(45.0f, HorizontalAlignment::Right));
    EXPECT_EQ(settingsIn("Hebrew"), std::pair(30.0f, HorizontalAlignment::Right));
    EXPECT_EQ(settingsIn("English"), std::pair(30.0f, HorizontalAlignment::Left));
    EXPECT_FALSE(text.GetWordWrap());
}

TEST_F(PresenterTest, TheViewUsesTheCurrentLanguageAndLogsWhoAsked)
{
    SetLanguage("Hebrew");
    RichText& text = AddText();
    TextLabel& label = AddText<TextLabel>();
    EXPECT_EQ(LocalizedTextView::Present(text, &text, "title", "קנה"), Applied);
    EXPECT_EQ(text.GetBaseDirection(), TextDirection::RightToLeft);
    EXPECT_EQ(LocalizedTextView::Present(label, &text, "title", "x"), MissingRenderer);
    // Without a context object the log line starts with LocalizedTextView instead of the type of
    // the object that asked.
    LocalizedTextView::FormatAndPresent(text, nullptr, "body", "<u>", Locale, {});
    EXPECT_THAT(TakeLog(LogLevel::Error),
        ElementsAre("RichText: failed to present title: MissingRenderer.",
            "LocalizedTextView: failed to present body: InvalidRichText."));

    // The list may hold a label that was never presented and a null. The text behind them must
    // still be released, which the false below confirms.
    LocalizedTextView::Release({label, nullptr, text});
    EXPECT_FALSE(Release(text));
}

TEST_F(PresenterTest, LocalizersFillEveryKindOfTextAndFollowTheLanguage)
{
    const std::pair<UILocalization&, TextType> localizers[] = {{AddLocalizer<TextLabel>("buy"), TextType::UiText},
        {AddLocalizer<TextMesh>("buy"), TextType::MeshText}, {AddLocalizer<RichText>("buy"), TextType::RichText},
        {AddLocalizer<WorldText>("buy"), TextType::ReflectedText},
        {AddLocalizer<TextGraphic>("buy"), TextType::ReflectedText}};
    // The first object now carries a label and a rich text, and its localizer must still report
    // UiText.
    localizers[0].first.GetObject().Add<RichText>();
    Step();
    for (const auto& [localizer, type] : localizers)
        EXPECT_EQ(std::pair(Shown(localizer), localizer.GetTextType()), std::pair(std::string("Buy"), type));
    SetLanguage("Japanese");
    for (const auto& [localizer, type] : localizers)
        EXPECT_EQ(Shown(localizer), "買う");

    localizers[2].first.DestroyComponent();
    Step();
    EXPECT_EQ(LocalizedFontStackCatalog::Diagnostics().PendingReleaseProfileCount, 1);
}

TEST_F(PresenterTest, ALocalizerShapesItsTextAndWorksBeforeItStarts)
{
    // An inactive canvas keeps the localizer from starting. Localize then has no text to write to
    // until InitializeTextObject has been called by hand.
    canvas.SetActive(false);
    UILocalization& note = AddLocalizer<RichText>("note");
    note.ToUpperCase = true;
    note.Localize();
    EXPECT_EQ(Shown(note), "");
    note.InitializeTextObject();
    note.Localize();
    // The typed \n has to become a line break before the letters are raised, since raising them
    // first would turn it into \N.
    EXPECT_EQ(Shown(note), "ONE\nNOTE");

    canvas.SetActive(true);
    note.Key = "buy";
    // Buy is one word, so wrapping goes off. The Hebrew text has two words, so the change of
    // language must turn wrapping on again.
    note.keepSingleWordOnOneLine = true;
    Step();
    EXPECT_FALSE(note.GetObject().Get<RichText>()->GetWordWrap());
    SetLanguage("Hebrew");
    EXPECT_TRUE(note.GetObject().Get<RichText>()->GetWordWrap());
}

TEST_F(PresenterTest, LocalizersLogWhatTheyCannotShow)
{
    AddLocalizer<Graphic>("buy");
    AddLocalizer<RichText>("broken");
    Step();
    EXPECT_THAT(TakeLog(LogLevel::Error),
        ElementsAre("UILocalization: no supported text renderer for key buy.",
            "UILocalization: failed to present key broken for localization English: InvalidRichText."));
}

TEST_F(PresenterTest, AKeysLocalizerFillsItsFormatWithTranslations)
{
    // The numbers index Keys, and the 5 pads to five characters from the left: Sell becomes a
    // space and Sell, followed by the slash and Buy.
    auto& localizer = AddLocalizer<TextLabel, UILocalizationKeys>("{1,5}/{0}");
    localizer.Keys = {"buy", "sell"};
    Step();
    EXPECT_EQ(Shown(localizer), " Sell/Buy");
    SetLanguage("Hebrew");
    EXPECT_EQ(Shown(localizer), " מכור/קנה עכשיו");

    localizer.Key = "{2}{0}{12}{2}{1}";
    EXPECT_THROW(localizer.Localize(), FormatException);
    // Placeholders are listed once, in order of appearance, and the two-digit {12} is left out.
    // Three remain, so CreateLocalKeys keeps the two keys and adds an empty third.
    EXPECT_THAT(localizer.GetParceKeys(), ElementsAre("{2}", "{0}", "{1}"));
    localizer.CreateLocalKeys();
    EXPECT_THAT(localizer.Keys, ElementsAre("buy", "sell", ""));
}

} // namespace
