/*
 * Draws user interface parts into a picture and compares single pixels or summed areas with values
 * worked out from the layout. A test paints its parts in back to front order, calls Draw, and then
 * reads the result through At and Coverage, which see only the last picture drawn. Other tests
 * skip the picture and question the batch, the atlas, the resampler or the search for uncovered
 * rows directly.
 */
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/drawing/Resample.h"
#include "engine/ui/drawing/UiAtlas.h"
#include "engine/ui/drawing/UiBatch.h"
#include "engine/ui/drawing/UiCover.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LineChart.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "support/TemporaryFolder.h"

#include <cmath>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Red, green and black have no blue in them, so Coverage counts none of them, while white counts
// in full.
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t Black = 0x000000;

class DrawingTest : public UiTest {
protected:
    // The black backdrop is the first child and so lies behind everything that a test paints; it
    // makes untouched areas count as zero.
    DrawingTest() { Paint<Graphic>(*canvas, {0, 0, 1080, 2000}, Black); }

    template <class T>
    static T& Paint(GameObject& parent, Rect place, std::uint32_t rgb = 0xFFFFFF)
    {
        T& graphic = Box(parent, place).Add<T>();
        graphic.color = Color::Hex(rgb);
        return graphic;
    }

    // Must be called again after a change, as the picture is a snapshot. It is loaded before the
    // temporary folder goes out of scope.
    void Draw()
    {
        const TemporaryFolder folder;
        Shot(folder.Path() / "shot.png");
        picture = Bitmap::Load(folder.Path() / "shot.png").value();
    }

    std::uint32_t At(int x, int y) const
    {
        // Screen rows count upwards but the bitmap starts with its top row, so in a picture 2000
        // high y = 0 reads row 1999. Alpha is left out of the result.
        const std::uint8_t* pixel = &picture.bytes[((picture.height - 1 - y) * picture.width + x) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// How many pixels' worth of blue there is in the area.
    float Coverage(Rect area) const
    {
        // Partly lit pixels add their fraction, so smooth edges count by their true area: a blue
        // of 102 adds 0.4.
        float sum = 0;
        for (int y = ToInt(area.y); y < area.Max().y; ++y) {
            for (int x = ToInt(area.x); x < area.Max().x; ++x)
                sum += (At(x, y) & 255) / 255.0f;
        }
        return sum;
    }

    Bitmap picture;
};

TEST_F(DrawingTest, BoxesHaveSharpSidesSmoothCornersAndTheirTrueArea)
{
    auto& card = Paint<RoundedBox>(*canvas, {100.3f, 100.3f, 300, 200}, Blue);
    card.corners = {.top = 60};
    card.outline = {4, Color::Hex(Green)};
    card.shadow = {Color::Hex(Red), 20, {0, -40}};
    Paint<RoundedBox>(*canvas, {500, 100, 100, 100}).corners = Corners::Round();
    Draw();

    // The left side at 100.3 snaps to 100, and the outline of 4 fills columns 100 to 103. Only the
    // top corners are round, so the lower-left pixel is already outline.
    EXPECT_THAT(
        (std::array{At(99, 290), At(100, 100), At(103, 200), At(104, 200)}), ElementsAre(Black, Green, Green, Blue));
    EXPECT_EQ(At(250, 95), Red);
    // The shadow is the box moved down by 40, so its lower edge is near y = 60. There it has half
    // its strength, and 20 further down it has faded out.
    EXPECT_NEAR(At(250, 60) >> 16, 128, 8);
    EXPECT_EQ(At(250, 38), Black);
    EXPECT_NEAR(Coverage({490, 90, 120, 120}), Pi * 50 * 50, 30);
    // This pixel's centre is 35.5 right of and above the circle's centre, a distance of 50.2
    // against a radius of 50, so it is only partly covered.
    EXPECT_THAT(At(585, 185) & 255, testing::AllOf(testing::Gt(5), testing::Lt(250)));
}

TEST_F(DrawingTest, FillsShowTheirShareFromTheRightSide)
{
    // `lit` is a point, measured from the graphic's lower-left corner, that the fill reaches early
    // or just before its end. It tells the right side from the wrong one, which the share alone
    // can't.
    struct Case {
        FillMethod method;
        float amount;
        float share;
        Vec2 lit;
    };
    // The amounts include 7, which must act as 1, and NAN, which must act as 0. Round fills start
    // at the top: three quarters clockwise end at the left, just past the point {10, 40}.
    const Case cases[] = {{FillMethod::Right, 0.3f, 0.3f, {5, 50}}, {FillMethod::Down, 0.25f, 0.25f, {50, 95}},
        {FillMethod::Left, 7, 1, {5, 50}}, {FillMethod::Clockwise, 0.125f, 0.125f, {60, 90}},
        {FillMethod::Clockwise, 0.75f, 0.75f, {10, 40}}, {FillMethod::CounterClockwise, 0.5f, 0.5f, {10, 10}},
        {FillMethod::Up, NAN, 0, {}}};
    const auto fill = [&](auto& graphic, const Case& item) {
        graphic.fillMethod = item.method;
        graphic.fillAmount = item.amount;
    };
    for (float x = 0; const Case& item : cases) {
        auto& image = Paint<Image>(*canvas, {x, 0, 100, 100});
        image.type = ImageType::Filled;
        fill(image, item);
        fill(Paint<SlicedFilledImage>(*canvas, {x, 200, 100, 100}), item);
        x += 120;
    }
    Draw();

    for (float x = 0; const Case& item : cases) {
        for (const float y : {0.0f, 200.0f}) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            // A full graphic is 100 x 100 pixels, so a share of 0.3 should light about 3000 of
            // them.
            EXPECT_NEAR(Coverage({x, y, 100, 100}), item.share * 10000, 15);
            EXPECT_EQ(At(ToInt(x + item.lit.x), ToInt(y + item.lit.y)) != Black, item.share > 0);
        }
        x += 120;
    }
}

TEST_F(DrawingTest, ClipsAndGroupsApplyToEverythingInside)
{
    GameObject& outer = Box(*canvas, {100, 100, 200, 200});
    outer.Add<RectClip>();
    Tweens::Fade(outer.Add<CanvasGroup>(), 0.4f, 0.5f);
    Wait(1);
    GameObject& inner = Box(outer, {150, -50, 200, 100});
    inner.Add<RectClip>();
    Paint<Graphic>(inner, {-300, -300, 800, 800}).GetTransform().SetLocalRotation(Euler({0, 0, 30}));
    Draw();
    // The outer clip spans 100 to 300 on both axes, the inner one 250 to 450 across and 50 to 150
    // up, so 50 x 50 pixels remain. The turned graphic is large enough to fill them, and the
    // group's alpha of 0.4 turns white into 0x66.
    EXPECT_NEAR(Coverage({0, 0, 600, 600}), 50 * 50 * 0.4f, 1);
    EXPECT_EQ(At(250, 100), 0x666666u);
}

TEST_F(DrawingTest, SpritesAndShapesKeepTheirOrderInAFewLayers)
{
    for (int i = 0; i < 60; ++i) {
        Paint<RoundedBox>(*canvas, {0, 0, 1000, 1000.0f - i}, Green);
        Paint<Image>(*canvas, {100, 100, 200, 200}).sprite = Sprite("currency/gold");
    }
    Paint<Graphic>(*canvas, {190, 190, 5, 5}, Blue);
    Draw();
    // Blue was painted last and must stay on top; the sprite must hide the box at its middle but
    // let it show through at its corner.
    EXPECT_EQ(At(192, 192), Blue);
    EXPECT_NE(At(200, 200), Green);
    EXPECT_EQ(At(101, 101), Green);

    UiAtlas atlas;
    UiBatch batch;
    batch.Build(CollectShownParts(), atlas);
    // Boxes and sprites alternate 120 times, so a new layer at each change of kind would go far
    // beyond this limit.
    EXPECT_LE(batch.GetLayers().size(), 14u);
}

TEST_F(DrawingTest, ATiledPictureRepeatsAtItsShapeFromTheSideThatItNamesAndCutsTheLastCopy)
{
    const Sprite car("things/car");
    // The plain copy is the reference with which both tiled rows are compared.
    Paint<Image>(*canvas, {0, 0, 100, 100}).sprite = car;
    for (const bool fromRight : {false, true}) {
        auto& tiles = Paint<Image>(*canvas, {0, fromRight ? 400.0f : 200.0f, 250, 100});
        tiles.sprite = car;
        tiles.type = ImageType::Tiled;
        tiles.tilesFromRight = fromRight;
    }
    Draw();

    // From the left, whole copies start at 0, 100 and 200; from the right, they end at 250 and 150, and the copy at
    // 0 shows its right half.
    int shown = 0;
    for (int y = 2; y < 100; y += 4) {
        for (int x = 2; x < 250; x += 4) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            ASSERT_EQ(At(x, 200 + y), At(x % 100, y));
            ASSERT_EQ(At(x, 400 + y), At((x + 50) % 100, y));
            shown += At(x % 100, y) != Black;
        }
    }
    // Without this, a sprite that drew nothing would pass, since black equals black.
    EXPECT_GT(shown, 300);
    EXPECT_EQ(At(252, 250), Black);
}

TEST_F(UiTest, OnlyOpaqueBarsAndSheetsThatSpanTheScreenSpareTheScene)
{
    // This uses the plain fixture because the black backdrop of DrawingTest would itself cover the
    // screen.
    const Rect screen = Canvas::GetPixelRect();
    const auto rows = [] {
        const Rect band = FindUncoveredBand(CollectShownParts());
        return std::pair(ToInt(band.y), ToInt(band.Max().y));
    };
    const int top = ToInt(screen.height);
    Box(*canvas, {0, 100, screen.width, 200}).Add<RoundedBox>().corners = {.top = 30};
    Box(*canvas, {1, 0, screen.width, screen.height}).Add<Graphic>();
    // The rounded bar touches neither end of the screen and the sheet leaves the first column
    // free, so no rows are spared yet.
    EXPECT_EQ(rows(), std::pair(0, top));

    Box(*canvas, {0, screen.height - 50, screen.width, 50}).Add<Graphic>();
    Box(*canvas, {0, 0, screen.width, 100}).Add<Graphic>();
    // The new bottom bar joins the rounded one, which covers its full width only up to 300 - 30 =
    // 270.
    EXPECT_EQ(rows(), std::pair(270, top - 50));

    GameObject& window = Box(*canvas, screen);
    auto& sheet = window.Add<RoundedBox>();
    EXPECT_EQ(FindUncoveredBand(CollectShownParts()).height, 0);
    // One translucent colour is enough to let the scene show through, and so is the group's alpha
    // below.
    sheet.bottomColor = White.WithAlpha(0.9f);
    EXPECT_EQ(rows(), std::pair(270, top - 50));
    sheet.bottomColor.reset();
    window.Add<CanvasGroup>().alpha = 0.9f;
    EXPECT_EQ(rows(), std::pair(270, top - 50));
}

TEST_F(DrawingTest, TheAtlasKeepsShrunkCopiesStartsAgainWhenFullAndReportsAnAbsentPictureOnce)
{
    UiAtlas atlas;
    const Sprite logo("brand/logo");
    const Rect small = atlas.Find(logo, 100).value();
    EXPECT_THAT(small.width, testing::AllOf(testing::Ge(130), testing::Le(185)));
    // Nearly equal sizes must share one copy, or an animated size would fill the atlas; a huge
    // size gets the picture at its own size and no larger.
    EXPECT_EQ(atlas.Find(logo, 101), small);
    EXPECT_EQ(atlas.Find(logo, 5000)->Size(), atlas.GetSourceSize(logo));

    // The same file under ever new names.
    const int generation = atlas.GetGeneration();
    // Each added "./" makes a new key for the same picture, so the atlas fills up until it starts
    // again with a new generation. Until then pictures must stay out of the part that begins at
    // GlyphTop.
    for (std::string path = "brand/logo"; atlas.GetGeneration() == generation; path = "./" + path)
        ASSERT_LE(atlas.Find(Sprite(path), 5000)->Max().y, UiAtlas::GlyphTop);
    atlas.TakePatches();
    atlas.Find(logo, 100);
    // The restart dropped the small copy, so finding it again has to yield exactly one new patch.
    EXPECT_EQ(atlas.TakePatches().size(), 1u);

    EXPECT_FALSE(atlas.Find(Sprite("nothing"), 100));
    // A successful search in between must not make the atlas forget that the other picture is
    // absent.
    atlas.Find(logo, 20);
    EXPECT_FALSE(atlas.Find(Sprite("nothing"), 100));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("art/nothing.png")));
}

TEST_F(DrawingTest, TheAtlasFillsTheRoomBesideLargePicturesWithoutOverlaps)
{
    UiAtlas atlas;
    const int generation = atlas.GetGeneration();
    std::vector<Rect> places;
    for (const char* large : {"effects/rays", "brand/logo", "brand/skyline"})
        places.push_back(atlas.Find(Sprite(large), 540).value());
    for (std::string path = "currency/gold"; places.size() < 100; path = "./" + path) {
        // The sizes cycle through 80, 100, 20, 40 and 60, starting with three places taken.
        const Rect place = atlas.Find(Sprite(path), 20 + places.size() % 5 * 20.0f).value();
        for (const Rect& other : places)
            ASSERT_EQ(place.Intersect(other).width * place.Intersect(other).height, 0);
        places.push_back(place);
    }
    // A restart would have made the earlier places stale and the overlap checks meaningless.
    EXPECT_EQ(atlas.GetGeneration(), generation);
}

TEST(Resample, TransparentPixelsLendNoColour)
{
    const Bitmap source{3, 1, {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255}};
    // Each new pixel spans 1.5 old ones, one opaque and half of the transparent one, so colour and
    // alpha are both 255 / 1.5 = 170. The hidden green adds nothing.
    EXPECT_THAT(ShrinkPremultiplied(source, 2, 1).bytes, ElementsAre(170, 0, 0, 170, 0, 0, 170, 170));
}

TEST_F(DrawingTest, AChartPlacesItsLineAndLabelsByItsBoundsAndSurvivesOddData)
{
    auto& chart = Paint<LineChart>(*canvas, {0, 0, 500, 400}, Green);
    chart.margins = {.left = 100, .top = 50, .bottom = 50};
    chart.gridLines = 3;
    std::array<std::string, 3> texts;
    for (std::string& text : texts)
        chart.labels.push_back({RectOf(chart.GetObject().AddChild("Label")), [&](const auto& to) { text = to; }});
    chart.dataSets = {{.points = {{0, 10}, {1, NAN}, {4, 40}}, .color = Color::Hex(Red), .areaAlpha = 0}};
    chart.verticalBounds = {10, 70};
    chart.SetDirty();
    Draw();
    EXPECT_THAT(texts, ElementsAre("10", "40", "70"));
    EXPECT_EQ(chart.labels[2].rect->GetScreenRect().Center().y, 350);
    // The plot spans x = 100 to 500 and y = 50 to 350. The NAN point is skipped, so at x = 2 the
    // line has the value 25, which is 15 / 60 of the height: 50 + 75 = 125.
    EXPECT_EQ(At(300, 125), Red);
    EXPECT_EQ(At(300, 200), Green);

    chart.verticalBounds = {0, 0};
    chart.dataSets.emplace_back();
    Draw();
    // Empty bounds give way to the data's own 10 to 40, which puts 25 halfway up, at 200, over the
    // grid line. The data set without points must do no harm.
    EXPECT_EQ(At(300, 200), Red);
}

TEST_F(DrawingTest, AShineSweepsInsideItsButtonAndThenPauses)
{
    auto& face = Paint<RoundedBox>(*canvas, {100, 100, 400, 100}, Red);
    face.shadow = {Color::Hex(Green), 30};
    auto& shine = face.GetObject().Add<Shine>();
    shine.loop = true;
    shine.loopDelay = 2;
    shine.Play();
    Wait(shine.duration / 2);
    Draw();
    EXPECT_GT(Coverage({280, 100, 40, 100}), 1000);
    // The shine must not spill onto the shadow below the button, nor light its left end while it
    // is in the middle.
    EXPECT_EQ(Coverage({0, 0, 600, 100}) + Coverage({100, 100, 50, 100}), 0);

    Wait(2);
    EXPECT_EQ(shine.GetLitGraphic(), nullptr);
    // The next sweep starts one duration plus the delay of 2 after the first began, so this lands
    // in the middle of it.
    Wait(shine.duration);
    EXPECT_EQ(shine.GetLitGraphic(), &face);
}

TEST_F(DrawingTest, ParticlesRiseAndDie)
{
    auto& particles = Paint<UiParticles>(*canvas, {500, 500, 0, 0});
    particles.Emit(5);
    Wait(0.2);
    Draw();
    EXPECT_GT(Coverage({300, 500, 400, 200}), 100);
    Wait(particles.lifetime);
    EXPECT_EQ(particles.GetParticleCount(), 0);
}

} // namespace
