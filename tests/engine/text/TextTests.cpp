/*
 * Checks text from shaping to drawn mesh: glyph order and joining, line breaks, fitting and
 * overflow, alignment, tags, absent glyphs, reuse of shaped text, the glyph atlas, and text that
 * stands in the world. Some tests shape a string directly and look at its glyphs, clusters and
 * lines. The others put a text component on a canvas and measure it or the mesh it fills, where
 * InkOf gives the bounds of what is drawn. Distances are in canvas units with the box centred on
 * zero and y upwards.
 */
#include "engine/camera/Camera.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/text/WorldText.h"
#include "engine/text/drawing/GlyphAtlas.h"
#include "engine/text/drawing/GlyphQuads.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontStack.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// Bounds of all vertices. A mesh without any keeps the starting corners the wrong way round and so
// yields a negative width, which one test uses to tell that nothing was drawn.
Rect InkOf(const UiMesh& mesh)
{
    Vec2 min(1e9f);
    Vec2 max(-1e9f);
    for (const UiVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

class TextTest : public EngineTest {
protected:
    static ShapedText Shape(std::string_view text, TextDirection direction = TextDirection::Auto)
    {
        const StyledText styled = StyledText::Parse(text, {}, ModifierConfig::Standard()->registers);
        return ShapedText::Shape(styled, *FontStack::Default(), direction);
    }

    /// Where in the text each drawn cluster starts, from left to right.
    static std::vector<int> VisualOrder(std::string_view text, TextDirection direction)
    {
        const ShapedText shaped = Shape(text, direction);
        // Equal smallest and largest sizes keep the fit from shrinking anything.
        const TextLines lines = TextLines::Fit(shaped, {.minSize = 40, .maxSize = 40});
        std::vector<int> order;
        for (const PlacedGlyph& glyph : PlaceGlyphs(shaped, lines, {}, {}, {}))
            order.push_back(glyph.textPosition);
        return order;
    }

    /// Where in the text each line starts, in a box of that many ems.
    static std::vector<int> LineStarts(std::string_view text, float width)
    {
        const ShapedText shaped = Shape(text);
        std::vector<int> starts;
        // The size is fixed at 40, so a width of 4 ems is a box of 160 units. The height is
        // unbounded, which leaves the width alone to decide the breaks.
        for (const TextLine& line : TextLines::Fit(shaped, {{width * 40, TextFit::Unbounded}, 40, 40, true}).lines)
            starts.push_back(shaped.clusters[line.begin].textPosition);
        return starts;
    }

    template <class Text = RichText>
    Text& AddText(std::string_view content, Vec2 size = {900, 200})
    {
        auto& text = canvas.AddChild("Text").template Add<Text>();
        text.GetRectTransform().SetSizeDelta(size);
        text.SetText(content);
        return text;
    }

    // Fills the mesh directly, without a frame being drawn. A higher `pixelsPerUnit` asks for
    // finer glyphs and leaves the size in units alone.
    static UiMesh Draw(TextGraphic& text, float pixelsPerUnit = 1)
    {
        UiMesh mesh(nullptr, pixelsPerUnit);
        text.OnPopulateMesh(mesh);
        return mesh;
    }

    GameObject& canvas = Canvas::Create(Root(), "Canvas").GetObject();
};

TEST_F(TextTest, AnIsolatedAmountKeepsItsPlaceAndOrderInARightToLeftSentence)
{
    const auto rightToLeft = TextDirection::RightToLeft;
    // Positions count characters, not bytes. The isolate marks at 3 and 8 draw nothing and so do
    // not appear; the amount at 4 to 7 still reads left to right, between words that run the other
    // way.
    EXPECT_THAT(VisualOrder("אב \u2066+$5K\u2069 גד", rightToLeft), ElementsAre(11, 10, 9, 4, 5, 6, 7, 2, 1, 0));
    EXPECT_THAT(VisualOrder("رد \u2066+$5K\u2069 ود", rightToLeft), ElementsAre(11, 10, 9, 4, 5, 6, 7, 2, 1, 0));
    // Two separate isolates are ordered right to left as wholes, while each keeps its own inner
    // order.
    EXPECT_THAT(VisualOrder("\u2066ab\u2069\u2066cd\u2069", rightToLeft), ElementsAre(5, 6, 1, 2));
    // The mark at the end has no direction of its own and follows the sentence, here to the left
    // end.
    EXPECT_THAT(VisualOrder("ab!", rightToLeft), ElementsAre(2, 0, 1));
    EXPECT_THAT(VisualOrder("אב!", TextDirection::LeftToRight), ElementsAre(1, 0, 2));
    // Auto takes the direction from the first letter that has one.
    EXPECT_THAT(VisualOrder("אב!", TextDirection::Auto), ElementsAre(2, 1, 0));
    // The marks themselves must add no width.
    EXPECT_EQ(AddText("\u2067\u2066$5\u2069\u2069").MeasureWidth(), AddText("$5").MeasureWidth());
}

TEST_F(TextTest, LettersJoinAcrossAColourChangeAndFormConjuncts)
{
    // A letter that joins its neighbour has another shape, and so another glyph, than the same
    // letter alone.
    EXPECT_NE(Shape("سس").glyphs[0].id, Shape("س").glyphs[0].id);
    // The colour tag splits the text into two styles, which must not break the join between the
    // letters.
    EXPECT_EQ(Shape("<color=red>س</color>س").glyphs[0].id, Shape("سس").glyphs[0].id);
    // Three characters merge into one glyph.
    EXPECT_EQ(Shape("क्ष").glyphs.size(), 1u);
}

TEST_F(TextTest, LinesBreakWhereEachScriptAllows)
{
    // Carriage return and line feed make one break, not two, and the empty line gets a start of
    // its own at 9.
    EXPECT_THAT(LineStarts("one two\r\n\nthree", 100), ElementsAre(0, 9, 10));
    EXPECT_THAT(LineStarts("one two three", 4), ElementsAre(0, 8));
    // The narrow and the ordinary no-break space hold the amount together, so the whole of it
    // moves to the second line.
    EXPECT_THAT(LineStarts("a 1\u202F000\u00A0K", 3.6f), ElementsAre(0, 2));
    // No break is taken at the plus, the dollar sign or the slash inside the amount.
    EXPECT_THAT(LineStarts("earns +$5/s", 3.6f), ElementsAre(0, 6));
    // Thai puts no spaces between words, so the break after the fourth character has to come from
    // knowing the words.
    EXPECT_THAT(LineStarts("ภาษาไทย", 3.2f), ElementsAre(0, 4));
    // Four characters would fit, but the full stop may not begin a line, so the character before
    // it moves down as well.
    EXPECT_THAT(LineStarts("株を買う。配当", 4.2f), ElementsAre(0, 3));
    // Korean breaks at the space here, although one more syllable would fit.
    EXPECT_THAT(LineStarts("주식 구매하기", 4.5f), ElementsAre(0, 3));
    EXPECT_THAT(LineStarts("one မကောက်ပါ", 5.5f), ElementsAre(0, 4));
    // Each line takes at least one letter even where none fits, so the fitting always comes to an
    // end.
    EXPECT_THAT(LineStarts("abc", 0), ElementsAre(0, 1, 2));
}

TEST_F(TextTest, ShrinksBeforeSplittingAWordAndAdmitsWhenThatIsNotEnough)
{
    RichText& text = AddText("Dividendenaktien");
    text.SetSizeRange(28, 54);
    const LayoutSize width = text.MeasureWidth();
    // Resizes the box, then gives the font size chosen for it and whether the text still
    // overflows.
    const auto sizeIn = [&](Vec2 box) {
        text.GetRectTransform().SetSizeDelta(box);
        return std::pair(text.GetShownFontSize(), text.Overflows());
    };
    EXPECT_EQ(sizeIn({width.preferred, text.MeasureHeight(width.preferred).preferred}), std::pair(54.0f, false));
    // Three quarters of 54 is 40.5, and the size comes out as the whole number below.
    EXPECT_EQ(sizeIn({width.preferred * 0.75f, 500}), std::pair(40.0f, false));
    // The least width is the one the word needs at the smallest size of 28, so two units less must
    // overflow.
    EXPECT_EQ(sizeIn({width.min, 500}), std::pair(28.0f, false));
    EXPECT_EQ(sizeIn({width.min - 2, 500}), std::pair(28.0f, true));
    // Height limits the size as well: 48 units leave room for 40, while 30 are too few even for
    // 28.
    EXPECT_EQ(sizeIn({900, 48}), std::pair(40.0f, false));
    EXPECT_EQ(sizeIn({900, 30}), std::pair(28.0f, true));
}

TEST_F(TextTest, OverflowsWhenItsRowHasNoRoomForIt)
{
    GameObject& row = canvas.AddChild("Row");
    row.Add<HorizontalLayoutGroup>();
    auto& text = row.AddChild("Text").Add<TextLabel>();
    text.SetText("Dividendenaktien");
    for (const float width : {600.0f, 100.0f}) {
        RectTransform::Of(row)->SetSizeDelta({width, 100});
        // The row sets the width of its text, so the layout has to run before the overflow can be
        // asked for.
        Canvas::ForceUpdate();
        EXPECT_EQ(text.Overflows(), width < 600);
    }
}

TEST_F(TextTest, OneLineIsEquallyTallAndCentredInEveryScriptWhileTallScriptsGetMoreLeading)
{
    // The height of one English line is the measure for all the other scripts.
    const float height = AddText("Collect").MeasureHeight(900).preferred;
    for (const char* word : {"Collect", "اجمع الأرباح", "စုဆောင်းပါ", "சேகரிக்கவும்", "प्राप्त करें", "受け取る", "ប្រមូល"}) {
        RichText& text = AddText(word);
        EXPECT_EQ(text.MeasureHeight(900).preferred, height) << word;
        // The box is centred on zero, so the ink's centre may stray by about a quarter of the font
        // size at most.
        EXPECT_NEAR(InkOf(Draw(text)).Center().y, 0, 0.26f * text.GetFontSize()) << word;
        // What a second line adds must nearly cover the ink of one line, or tall scripts would run
        // into each other.
        EXPECT_GE(AddText(std::string(word) + "\n" + word).MeasureHeight(900).preferred - height,
            InkOf(Draw(text)).height - 2)
            << word;
    }
}

TEST_F(TextTest, AlignmentIsPhysical)
{
    // Both words end in a space, and one of them reads from right to left, so neither the
    // direction nor the space may shift the edges.
    for (const char* word : {"Hello ", "שלום "}) {
        RichText& text = AddText(word);
        text.SetHorizontalAlignment(HorizontalAlignment::Right);
        text.SetVerticalAlignment(VerticalAlignment::Top);
        // The box is 900 by 200 around zero, which puts its right edge at 450 and its top at 100.
        EXPECT_NEAR(InkOf(Draw(text)).Max().x, 450, 4);
        EXPECT_NEAR(InkOf(Draw(text)).Max().y, 92, 8);
        text.SetHorizontalAlignment(HorizontalAlignment::Left);
        EXPECT_NEAR(InkOf(Draw(text)).x, -450, 4);
    }
}

TEST_F(TextTest, ItsLinesStandOnTheScreenWhereItsGlyphsAreDrawn)
{
    RichText& text = AddText("A long first line of words, and a short one", {500, 300});
    const std::vector<Rect> lines = text.GetScreenLineRects();
    ASSERT_EQ(lines.size(), 2);
    const Rect box = text.GetRect();
    const Rect screen = text.GetRectTransform().GetScreenRect();
    // Pixels per canvas unit, needed to compare the ink in the mesh with rectangles on the screen.
    const float scale = screen.width / box.width;
    const Rect ink = InkOf(Draw(text));
    EXPECT_NEAR(lines[0].x, screen.x + (ink.x - box.x) * scale, 8 * scale);
    EXPECT_NEAR(std::max(lines[0].Max().x, lines[1].Max().x), screen.x + (ink.Max().x - box.x) * scale, 8 * scale);
    // With y upwards, the second line is the lower one and its bottom matches the bottom of the
    // ink.
    EXPECT_NEAR(lines[1].y, screen.y + (ink.y - box.y) * scale, 20 * scale);
    EXPECT_LT(lines[1].width, lines[0].width);
    EXPECT_NEAR(lines[1].Center().x, screen.Center().x, 1);
    // The lines touch without a gap: the top of the second is the bottom of the first.
    EXPECT_FLOAT_EQ(lines[1].Max().y, lines[0].y);
}

TEST_F(TextTest, TagsStyleTheirTextAndOthersStayAsWritten)
{
    // Tag names may be in capitals and a colour may have spaces around it; each of the four
    // letters ends up in a run of its own.
    const ShapedText shaped = Shape("a<B>b<i><color= #F00 >c</color></i></b><size=80>d</size>");
    ASSERT_EQ(shaped.runs.size(), 4u);
    EXPECT_FALSE(shaped.runs[0].font->IsBold());
    EXPECT_TRUE(shaped.runs[2].font->IsBold());
    EXPECT_TRUE(shaped.StyleOf(shaped.clusters[2]).italic);
    EXPECT_EQ(shaped.StyleOf(shaped.clusters[2]).color, Color::Hex(0xFF0000));
    // The largest size on the line, 80, sets its height although the rest is 40.
    EXPECT_EQ(TextLines::Fit(shaped, {.minSize = 40, .maxSize = 40}).extent.y, 80 * TextLines::LineHeight);

    // None of these is a complete, known tag with a usable value, so every character is drawn. All
    // are ASCII, which lets the byte count stand for the glyph count.
    for (const std::string_view plain : {"1<2>0", "<u>x</u>", "x</b>", "<size=0>x", "<color=#12>x", "<b"})
        EXPECT_EQ(Shape(plain).glyphs.size(), plain.size()) << plain;

    RichText& fading = AddText("<color=navy>a</color>");
    fading.color = Color::Hex(0xFFFF00, 0.5f);
    // The tag replaces the colour but keeps the text's own opacity of one half.
    EXPECT_EQ(Draw(fading).vertices[0].color, Color::Hex(0x000080, 0.5f));
}

TEST_F(TextTest, AnyLabelFindsGlyphsAndCountsThoseThatNoFontHas)
{
    for (const char* text :
        {"1\u202F250\u00A0₽ 1’250 −5٫5٬0 € ₹ ₩ × → ★", "3分 5초 ٣ دقائق، ไทย हिंदी। ሰላም（、）"})
        EXPECT_EQ(AddText<TextLabel>(text).CountMissingGlyphs(), 0) << text;
    EXPECT_EQ(AddText("a\U00013000b\U0010FFFD").CountMissingGlyphs(), 2);

    // The lone bad byte and the sequence cut short after two bytes each become one replacement
    // character, which with the "a" makes three glyphs. They are drawn by a font and so do not
    // count as missing.
    const ShapedText broken = Shape("a\xFF\xE2\x82");
    ASSERT_EQ(broken.glyphs.size(), 3u);
    EXPECT_EQ(broken.glyphs[2].id, Shape("\uFFFD").glyphs[0].id);
    EXPECT_EQ(broken.MissingGlyphs(), 0);
}

TEST_F(TextTest, ShapesOnceAndOnlyWhenNeeded)
{
    // The count is shared by all texts, so only the difference from here on means anything.
    const std::int64_t before = ShapedText::ShapingCount();
    TextLabel& label = AddText<TextLabel>("$1");
    label.SetText("$2");
    // Setting a text does not shape it yet, so "$1" is replaced without ever having cost a
    // shaping.
    EXPECT_EQ(ShapedText::ShapingCount(), before);
    Draw(label);
    // The same text again, another size range and a finer resolution must all reuse the glyphs
    // shaped for the first draw.
    label.SetText("$2");
    label.SetSizeRange(20, 30);
    Step();
    Draw(label, 2);
    EXPECT_EQ(ShapedText::ShapingCount(), before + 1);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheirPixelSizeAndSurviveAFullAtlas)
{
    GlyphAtlas& atlas = GlyphAtlas::Current();
    RichText& text = AddText("H");
    // Corners 0 and 2 of the first glyph lie opposite each other. Their distance in the atlas must
    // equal the glyph's height in pixels, so that it is shown neither stretched nor shrunk.
    // Returns where in the atlas the glyph lies.
    const auto texels = [&](float pixelsPerUnit) {
        const UiMesh mesh = Draw(text, pixelsPerUnit);
        const Vec2 size = glm::abs(mesh.vertices[2].uv - mesh.vertices[0].uv);
        EXPECT_NEAR(size.y, InkOf(mesh).height * pixelsPerUnit, 0.01f);
        return mesh.vertices[0].uv;
    };
    texels(0.5f);
    const Vec2 before = texels(2);
    // Taking the regions also empties the list, so after the same draw again it stays empty only
    // if the glyph was reused.
    EXPECT_FALSE(atlas.TakeDirtyRegions().empty());
    texels(2);
    EXPECT_TRUE(atlas.TakeDirtyRegions().empty());

    Font& font = *FontStack::Default()->GetMainFont();
    // Each size is an entry of its own, so the atlas fills up until it starts a new generation.
    for (int size = 800; atlas.GetGeneration() == 0; ++size)
        atlas.Get(font, {.glyph = Shape("W").glyphs[0].id, .size = size});
    // The old place is no longer valid, so the glyph must have been drawn into the atlas again,
    // somewhere else.
    EXPECT_NE(texels(2), before);
}

TEST_F(TextTest, AWorldTextFollowsItsObjectOnTheScreen)
{
    auto& camera = Root().AddChild("Camera").Add<Camera>();
    camera.view = {.rotation = Euler({45, 30, 0}), .halfHeight = 20};
    auto& text = Root().AddChild("Income").Add<WorldText>();
    text.SetText("+$100");
    text.GetTransform().SetLocalPosition({3, 2, 1});
    const auto ink = [] {
        UiMesh mesh;
        SceneText::PopulateAll(mesh);
        return InkOf(mesh);
    };
    const Rect facing = ink();
    // The middle of the ink lies within 3 pixels of the point where the camera shows the object.
    EXPECT_LT(glm::distance(facing.Center(), Vec2(camera.WorldToScreenPoint({3, 2, 1}))), 3);

    text.GetTransform().SetLocalScale(Vec3(0.5f));
    text.GetTransform().SetLocalRotation(Euler({0, 60, 0}));
    // Half the scale, times cos 60 = 0.5 for the turn, leaves a quarter of the width. Turning
    // about the upright axis does not affect the height, so that is only halved.
    EXPECT_NEAR(ink().width, facing.width / 4, 0.1f);
    EXPECT_NEAR(ink().height, facing.height / 2, 0.1f);

    text.GetObject().SetActive(false);
    // An inactive text adds no vertices, which InkOf reports as a negative width.
    EXPECT_LT(ink().width, 0);
}

} // namespace
