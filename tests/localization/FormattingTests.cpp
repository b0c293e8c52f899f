/*
 * Pins down how translated text is assembled and checked before it is drawn. The formatter puts
 * values into placeholders and wraps each in Unicode direction isolates, which the tests turn into
 * visible brackets. The direction resolver supplies a text direction from the language or a forced
 * policy. The rich text contract scans tags and reports the first fault, then can also compare the
 * tags used with the modifiers a RichText has. Fault positions are counted in UTF-16 units
 * although the strings are UTF-8.
 */
#include "base/Exceptions.h"
#include "base/text/Culture.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "localization/formatting/LocalizedRichTextContract.h"
#include "localization/formatting/LocalizedTextFormatter.h"
#include "support/EngineTest.h"

using namespace LocalizedTextFormatter;
using enum LogicalTextDirection;
using Segment = LocalizedTextSegment;

namespace {

/// Shows the isolates as "L[", "R[", "F[" and "]".
std::string Visible(std::string text)
{
    // These are the UTF-8 forms of U+2066 to U+2069. Each takes three bytes, which is the length
    // replaced below.
    const std::pair<const char*, const char*> marks[] = {
        {"\xE2\x81\xA6", "L["}, {"\xE2\x81\xA7", "R["}, {"\xE2\x81\xA8", "F["}, {"\xE2\x81\xA9", "]"}};
    for (const auto& [mark, shown] : marks) {
        while (text.find(mark) != std::string::npos)
            text.replace(text.find(mark), 3, shown);
    }
    return text;
}

// Matches on the name of the refused parameter as well as the exception type, so a call that fails
// over a different argument does not pass.
auto RefusesArgument(const char* name)
{
    return testing::Throws<ArgumentException>(testing::Property(&ArgumentException::GetParameterName, name));
}

TEST(LocalizedTextFormatter, IsolatesEachValueByItsTypeAndPadsInside)
{
    // The index in a placeholder picks from this list: 1 and 5 take the direction passed to
    // Format, 2 leaves it to the text, and 4 and 5 have nothing to show.
    const std::vector segments{Segment::LeftToRight(1234), Segment::Localized("éb"), Segment::Natural("x"),
        Segment::RightToLeft(0.1f), Segment::LeftToRight({}), Segment::Localized("")};
    const FormatProvider invariant{&Culture::Invariant()};
    // Width counts characters, not bytes: "éb" is three bytes but two characters, so width 5 adds
    // three spaces, inside the isolate. In "{ 00 , -7 : 0 }" the spaces around the format's 0 are
    // kept, giving " 1234 " with six characters, and left alignment adds a seventh. An empty value
    // writes no isolate unless padding gives it content, as "{4,2}" does.
    const std::pair<const char*, const char*> cases[] = {
        {"{0} {1} {2} {3}", "L[1234] R[éb] F[x] R[0.1]"},
        {"{1,5}{1,-5}{1,+1}", "R[   éb]R[éb   ]R[éb]"},
        {"{{0}} {{{0:N2}}}", "{0} {L[1,234.00]}"},
        {"{ 00 , -7 : 0 }", "L[ 1234  ]"},
        {"a{4}{5}b{4,2}", "abL[  ]"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Visible(Format(&invariant, RightToLeft, format, segments)), expected);
    // Localized text follows the surrounding direction, so the kind of segment shown as R[ above
    // becomes L[ here.
    EXPECT_EQ(Visible(Isolate(LeftToRight, Segment::Localized("ab"))), "L[ab]");
}

TEST(LocalizedTextFormatter, AsksTheCustomFormatterBeforeTheCulture)
{
    const Culture german("de-DE");
    // Answering nullopt hands the value on to the culture, so "N1" comes out in German form as
    // 1.234,5.
    const FormatProvider provider{&german, [](std::string_view format, auto&) {
                                      return format == "?" ? std::optional<std::string>("own") : std::nullopt;
                                  }};
    // The segment without a value yields nothing even with the format "?", for which the custom
    // formatter would have answered "own".
    EXPECT_EQ(Visible(Format(
                  &provider, LeftToRight, "{0:?}{0:N1}{1:?}", {Segment::LeftToRight(1234.5), Segment::Natural({})})),
        "L[own]L[1.234,5]");
}

TEST(LocalizedTextFormatter, PointsAtAMalformedPlaceholderInUtf16Units)
{
    // In "я😀{" the letter is one unit and the emoji two, so the brace stands at 3. A truncated
    // UTF-8 sequence counts as one unit, which puts the last case at 1. An index too large for an
    // int, a digit outside ASCII and an excessive width are treated as malformed too. The position
    // is normally that of the opening brace, but "{0:a{b}" points at the inner one.
    const std::pair<const char*, int> cases[] = {{"a}b", 1}, {"я😀{", 3}, {"{}", 0}, {" {2147483648}", 1}, {"{٠}", 0},
        {"{-0}", 0}, {"{0,- 1}", 0}, {"{0,}", 0}, {"{0:a{b}", 4}, {"{0:N2", 0}, {"{0 1}", 0}, {"{0,1000000}", 0},
        {"{0,-2000000000}", 0}, {"\xE2\x82}", 1}};
    for (const auto& [format, position] : cases) {
        EXPECT_THAT([text = format] { Format(LeftToRight, text, {Segment::Natural("x")}); },
            testing::ThrowsMessage<FormatException>(
                testing::Eq("Некорректный composite placeholder в позиции " + std::to_string(position) + ".")))
            << format;
    }
    // A well-formed index beyond the segments has its own message, which gives the index and not a
    // position.
    EXPECT_THAT([] { Format(LeftToRight, "{1}", {Segment::Natural("x")}); },
        testing::ThrowsMessage<FormatException>(
            testing::StrEq("Индекс placeholder выходит за границы списка сегментов: 1.")));
}

TEST(LocalizedTextFormatter, RefusesDirectionalControlsAndUnknownEnumerators)
{
    const std::string isolated = Isolate(LeftToRight, Segment::Natural("x"));
    // Text that is already isolated cannot be passed in as a value again.
    EXPECT_THAT([&] { Format(LeftToRight, "{0}", {Segment::Natural(isolated)}); }, RefusesArgument("value"));
    EXPECT_THAT([] { Format(LeftToRight, "a\xD8\x9C", {}); }, RefusesArgument("format"));
    // The direction is checked even though the format is empty and nothing would be isolated.
    EXPECT_THAT([] { Format(LogicalTextDirection{2}, "", {}); }, RefusesArgument("direction"));
    EXPECT_THAT([] { Isolate(LeftToRight, {"x", LocalizedTextSegmentType{4}}); }, RefusesArgument("segmentType"));
    // The joiners and the narrow no-break space do not steer direction. The trailing two bytes
    // begin the encoding of several direction marks, but an incomplete sequence must not count as
    // one.
    EXPECT_FALSE(ContainsDirectionalControls("\u200C\u200D\u202F\xE2\x80"));
}

TEST(LocalizedTextDirectionResolver, FollowsTheLanguageUnlessForced)
{
    using enum LocalizedTextDirectionPolicy;
    using LocalizedTextDirectionResolver::Resolve;
    EXPECT_EQ(Resolve("Hebrew", Locale), RightToLeft);
    // Ids are matched with their case; an unknown spelling falls back to left to right.
    EXPECT_EQ(Resolve("hebrew", Locale), LeftToRight);
    EXPECT_EQ(Resolve("Urdu", ForceLeftToRight), LeftToRight);
    EXPECT_EQ(Resolve("English", ForceRightToLeft), RightToLeft);
    // Forcing a direction does not excuse an empty id.
    EXPECT_THAT([] { Resolve("", ForceLeftToRight); }, RefusesArgument("localizationId"));
    EXPECT_THAT([] { Resolve("English", LocalizedTextDirectionPolicy{3}); }, RefusesArgument("policy"));
}

TEST(LocalizedRichTextContract, ReportsTheFirstFault)
{
    using enum LocalizedRichTextTag;
    using Error = LocalizedRichTextValidationError;
    // Expected results give the error, its position, the tag concerned and the tags recognised up
    // to then. For "<b><i></b>" that is position 6, the closing Bold, with both tags seen. A "<"
    // followed by a space, a digit or a broken sequence is plain text, whereas "<é" begins a tag
    // and is malformed for want of ">". Invalid bytes count one unit each, so "\xFF\xC3<u>" fails
    // at 2.
    const std::pair<const char*, LocalizedRichTextValidationResult> cases[] = {
        {"a < b <3 </ <𝐀 <", {}},
        {"<B>x</b><color= Red><size=007>y</size></COLOR>", {Error::None, -1, None, Bold | Color | Size}},
        {"<b><i>", {Error::UnclosedTag, 3, Italic, Bold | Italic}},
        {"😀я</b>", {Error::MismatchedClosingTag, 3, Bold, None}},
        {"<b><i></b>", {Error::MismatchedClosingTag, 6, Bold, Bold | Italic}},
        {"<u>", {Error::UnsupportedTag, 0, None, None}},
        {"<я>", {Error::UnsupportedTag, 0, None, None}},
        {"<b<i>", {Error::UnsupportedTag, 0, None, None}},
        {"<color =red>", {Error::UnsupportedTag, 0, None, None}},
        {"<i><b=1>", {Error::InvalidAttribute, 3, Bold, Italic}},
        {"<color>", {Error::InvalidAttribute, 0, Color, None}},
        {"<b></b=1>", {Error::MalformedTag, 3, Bold, Bold}},
        {"<b/>", {Error::MalformedTag, 0, None, None}},
        {"<b\u00A0>", {Error::MalformedTag, 0, None, None}},
        {"x<b", {Error::MalformedTag, 1, None, None}},
        {"\xFF\xC3<u>", {Error::UnsupportedTag, 2, None, None}},
        {"<\xC3\xA9", {Error::MalformedTag, 0, None, None}},
        {"<\xE2\x82", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LocalizedRichTextContract::Validate(text), expected) << text;
}

TEST(LocalizedRichTextContract, LimitsAttributesAndDepth)
{
    const auto accepts = [](const std::string& tag, const std::string& value) {
        return LocalizedRichTextContract::Validate("<" + tag + "=" + value + ">x</" + tag + ">").IsValid();
    };
    for (const char* color : {"#F00", "#ff0000", "#FF0000CC", "GREY"})
        EXPECT_TRUE(accepts("color", color)) << color;
    for (const char* color : {"#FF00", "#GG0", "crimson", "\"red\"", ""})
        EXPECT_FALSE(accepts("color", color)) << color;
    // The largest int is the upper limit; zero, signs, units and anything above it are refused.
    EXPECT_TRUE(accepts("size", "2147483647"));
    for (const char* size : {"0", "-2", "+2", "12px", "2147483648", ""})
        EXPECT_FALSE(accepts("size", size)) << size;

    std::string nested;
    // Each round wraps the previous text, ending with 16 levels, the deepest nesting accepted.
    for (int depth = 0; depth < 16; ++depth)
        nested = "<b>" + nested + "</b>";
    EXPECT_TRUE(LocalizedRichTextContract::Validate(nested).IsValid());
    const auto tooDeep = LocalizedRichTextContract::Validate("<i>" + nested + "</i>");
    EXPECT_EQ(tooDeep.Error, LocalizedRichTextValidationError::NestingTooDeep);
    // The outer tag takes 3 units and fifteen bold tags another 45, so the sixteenth bold tag, at
    // level 17, starts at 48.
    EXPECT_EQ(tooDeep.Position, 48);
}

using RichTextModifierTest = EngineTest;

// A tag counts as supported when its parse rule has exactly the expected type and its modifier is
// that type or derived from it. OwnModifier therefore satisfies Bold, while OwnRule does not
// satisfy Italic.
TEST_F(RichTextModifierTest, NeedsTheExactRuleButAnyDerivedModifier)
{
    struct OwnRule : ItalicParseRule {};
    struct OwnModifier : BoldModifier {};
    RichText& text = Root().AddChild("Text", std::make_unique<RectTransform>()).Add<RichText>();
    const auto missingTag = [&] {
        return LocalizedRichTextContract::ValidateForRenderer("<i><b>x</b></i>", &text).Tag;
    };

    // With just a null config the registers alone decide. Null entries and an empty register are
    // skipped, and pairing the bold rule with an italic modifier does not provide Bold.
    text.SetModifierConfigs({nullptr});
    text.SetModifiers(
        {nullptr, std::make_shared<ModifierRegister>(), ModifierRegister::Of<BoldParseRule, ItalicModifier>()});
    EXPECT_EQ(missingTag(), LocalizedRichTextTag::Bold);
    text.SetModifiers(
        {ModifierRegister::Of<BoldParseRule, OwnModifier>(), ModifierRegister::Of<OwnRule, ItalicModifier>()});
    EXPECT_EQ(missingTag(), LocalizedRichTextTag::Italic);
    // Configs add to the registers set above, so the standard one fills in the missing Italic.
    text.SetModifierConfigs({nullptr, ModifierConfig::Standard()});
    EXPECT_EQ(missingTag(), LocalizedRichTextTag::None);
    EXPECT_THAT([] { LocalizedRichTextContract::ValidateForRenderer("", nullptr); }, RefusesArgument("renderer"));
}

} // namespace
