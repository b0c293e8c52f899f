/*
 * Checks rectangles, layout groups and fitters against positions worked out by hand, mostly in
 * screen pixels. Content comes from boxes of fixed size and from a paragraph whose height depends
 * on the width it is given, so widths have to be settled before heights. Reading a place through
 * ScreenRectOf brings the layout up to date first, which is why many tests change something and
 * check it at once without a step.
 */
#include "engine/tween/UiTweens.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroups.h"

#include <cmath>

namespace {

/// Wraps like a text: lines 50 high, words 100 wide.
class Paragraph : public UiComponent, public LayoutSource {
public:
    explicit Paragraph(float length) : length(length) {}

    float length;
    // Counts height measurements only, to show whether a change elsewhere caused needless work.
    int timesMeasured = 0;

    // The narrowest useful width is one word; the preferred one puts everything on a single line.
    LayoutSize MeasureWidth() override { return {100, length}; }
    LayoutSize MeasureHeight(float width) override
    {
        ++timesMeasured;
        // A length of 500 in a width of 300 needs two lines, so 100.
        const float height = std::ceil(length / width) * 50;
        return {height, height};
    }
};

class LayoutTest : public UiTest {
protected:
    // Only the size matters when the parent has a layout group, which then chooses the position.
    static GameObject& Sized(GameObject& parent, Vec2 size) { return Box(parent, Rect::FromCorners({0, 0}, size)); }
    static Paragraph& AddParagraph(GameObject& parent, float length)
    {
        return parent.AddChild("Paragraph").Add<Paragraph>(length);
    }

    /// 400 wide, hanging from y = 1000, as tall as its content.
    GameObject& FittedColumn()
    {
        GameObject& column = canvas->AddChild("Column");
        // The height of 0 is a placeholder that the fitter replaces.
        RectOf(column).Pin({0, 1}, {0, -1000}, {400, 0});
        column.Add<VerticalLayoutGroup>();
        column.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
        return column;
    }
};

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsAndTheScreen)
{
    GameObject& panel = canvas->AddChild("Panel");
    RectOf(panel).Stretch({.left = 40, .right = 20, .top = 100, .bottom = 60});
    GameObject& corner = panel.AddChild("Corner");
    RectOf(corner).Pin({1, 1}, {-10, -20}, {200, 100});
    EXPECT_THAT(ScreenRectOf(panel), IsRect(40, 60, 1020, 1840));
    // The panel's upper-right corner is at 1060, 1900. The pin moves the child's own upper-right
    // corner to 1050, 1880, and its size gives the rest.
    EXPECT_THAT(ScreenRectOf(corner), IsRect(850, 1780, 200, 100));

    platform.GetDisplay().size = {540, 960};
    // At half the width the canvas is 1080 x 1920 units, so the corner starts at 850, 1700 units,
    // or 425, 850 pixels.
    EXPECT_THAT(ScreenRectOf(corner), IsRect(425, 850, 100, 50));
    // Measured from the middle of the canvas: 850 - 540 and 1700 - 960.
    EXPECT_THAT(RectOf(corner).GetRectIn(RectOf(*canvas)), IsRect(310, 740, 200, 100));

    RectOf(corner).SetPosition({300, 200, 0});
    // Setting the size it already has must leave the panel, and so the corner inside it, where it
    // was.
    RectOf(panel).SetSize(Axis::Vertical, RectOf(panel).GetSize().y);
    EXPECT_THAT(ScreenRectOf(corner), IsRect(200, 150, 100, 50));
    EXPECT_EQ(Vec2(RectOf(corner).GetWorldCorners()[1]), Vec2(200, 200));
}

TEST_F(LayoutTest, ATabletsCanvasIsAsTallAsAPhonesAndWider)
{
    GameObject& corner = canvas->AddChild("Corner");
    RectOf(corner).Pin({1, 1}, {-10, -20}, {200, 100});
    platform.GetDisplay().size = {768, 1024};
    const Vec2 size = Canvas::GetSize();
    EXPECT_NEAR(size.x, 1440, 0.01f);
    EXPECT_NEAR(size.y, 1920, 0.01f);
    // The canvas keeps 1920 units of height and gains width, so a unit is 768 / 1440 of a pixel,
    // the same as 1024 / 1920.
    const float scale = 768.0f / 1440;
    EXPECT_THAT(ScreenRectOf(corner), IsRect(1230 * scale, 1800 * scale, 200 * scale, 100 * scale));
}

TEST_F(LayoutTest, SafeAreaFollowsTheInsets)
{
    GameObject& panel = canvas->AddChild("Panel");
    panel.Add<SafeArea>();
    EXPECT_THAT(ScreenRectOf(panel), IsRect(0, 0, 1080, 2000));

    platform.GetDisplay().insets = {.top = 100, .bottom = 40, .left = 10};
    // The area takes up new insets during a step.
    Step();
    EXPECT_THAT(ScreenRectOf(panel), IsRect(10, 40, 1070, 1860));
    EXPECT_FLOAT_EQ(SafeArea::GetNormalizedTopInset(), 0.05f);
    // A screen without height must not cause a division by zero, and a safe area taller than the
    // screen must not give a negative inset.
    EXPECT_EQ(SafeArea::CalculateNormalizedTopInset({0, 0, 10, 10}, 0), 0);
    EXPECT_EQ(SafeArea::CalculateNormalizedTopInset({0, 0, 10, 30}, 20), 0);
}

TEST_F(LayoutTest, ARowGivesSpareRoomToTheFlexibleAndTakesMissingRoomFromTheShrinkable)
{
    GameObject& row = Box(*canvas, {0, 0, 1000, 200});
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.padding = Edges::All(20);
    group.spacing = 10;
    GameObject& icon = Sized(row, {80, 80});
    GameObject& title = AddParagraph(row, 500).GetObject();
    GameObject& amount = AddParagraph(row, 200).GetObject();
    // The content takes 80 + 500 + 200 and two gaps, 800 of the 960 inside the padding, so the row
    // is centred with 80 to spare on each side.
    EXPECT_THAT(ScreenRectOf(icon), IsRect(100, 60, 80, 80));

    title.Add<LayoutElement>().flexibleWidth = 1;
    EXPECT_THAT(ScreenRectOf(icon), IsRect(20, 60, 80, 80));
    // The flexible title takes all 160 of the spare room, which leaves nothing to centre.
    EXPECT_THAT(ScreenRectOf(title), IsRect(110, 75, 660, 50));
    EXPECT_THAT(ScreenRectOf(amount), IsRect(780, 75, 200, 50));

    RectOf(row).SetOffsets({0, 0}, {590, 200});
    EXPECT_THAT(ScreenRectOf(icon), IsRect(20, 60, 80, 80));
    // The children have 530 for the 780 they prefer. The missing 250 is split by how far each can
    // shrink, 400 and 100, so the title loses 200 and the amount 50. Both then wrap to two lines.
    EXPECT_THAT(ScreenRectOf(title), IsRect(110, 50, 300, 100));
    EXPECT_THAT(ScreenRectOf(amount), IsRect(420, 50, 150, 100));
}

TEST_F(LayoutTest, AFittedColumnFollowsEveryKindOfChangeDeepInside)
{
    GameObject& column = FittedColumn();
    GameObject& card = column.AddChild("Card");
    card.Add<StackLayoutGroup>().padding = Edges::All(50);
    Paragraph& text = AddParagraph(card, 500);
    GameObject& button = Sized(column, {200, 100});
    Sized(column, {30, 30}).Add<LayoutElement>().ignoreLayout = true;
    // The card leaves the text 300, so it wraps to two lines and the card is 200 high. The child
    // that ignores the layout adds nothing.
    EXPECT_THAT(ScreenRectOf(text.GetObject()), IsRect(50, 850, 300, 100));
    EXPECT_THAT(ScreenRectOf(button), IsRect(100, 700, 200, 100));

    const auto height = [&] { return ScreenRectOf(column).height; };
    card.SetActive(false);
    EXPECT_EQ(height(), 100);
    text.length = 900;
    // Marked while the card is inactive; the change must still count once the card returns, with
    // three lines: 150 + 100 + 100.
    text.MarkLayoutDirty();
    card.SetActive(true);
    EXPECT_EQ(height(), 350);
    // A wider column leaves 900 for the text, which then fits on one line.
    RectOf(column).SetSize(Axis::Horizontal, 1000);
    EXPECT_EQ(height(), 250);
    // Setting the same parent again moves the card to the end, so the button rises to the top.
    card.SetParent(column);
    EXPECT_EQ(ScreenRectOf(button).y, 900);
    button.DestroyImmediately();
    EXPECT_EQ(height(), 150);
}

TEST_F(LayoutTest, AChangeLeavesItsSiblingsUnmeasuredAndTheirAnimationsAlone)
{
    GameObject& column = FittedColumn();
    Paragraph& still = AddParagraph(column, 300);
    Paragraph& changing = AddParagraph(column, 300);
    Step();
    RectTransform& animated = still.GetRectTransform();
    // Moves the paragraph away from the place its group gave it; a needless new layout would put
    // it back.
    Tweens::AnchoredMove(animated, animated.GetAnchoredPosition() + Vec2(70, 0), 0.5f);
    Wait(1);

    changing.length = 700;
    changing.MarkLayoutDirty();
    Wait(1);
    EXPECT_THAT(ScreenRectOf(still.GetObject()), IsRect(70, 950, 400, 50));
    // The column grew with its second child, but the first kept its width and needs no second
    // measurement.
    EXPECT_EQ(still.timesMeasured, 1);
    EXPECT_EQ(changing.timesMeasured, 2);
}

TEST_F(LayoutTest, AGridSharesItsWidthAndCentresAShortLastRow)
{
    GameObject& grid = FittedColumn().AddChild("Grid");
    grid.Add<GridLayoutGroup>().spacing = {20, 10};
    AddParagraph(grid, 100);
    GameObject& tallest = AddParagraph(grid, 300).GetObject();
    GameObject& last = AddParagraph(grid, 100).GetObject();
    // Two columns share 400 - 20, so each is 190 wide. The paragraph of 300 wraps there and sets
    // the height of all cells, even in the other row.
    EXPECT_THAT(ScreenRectOf(tallest), IsRect(210, 900, 190, 100));
    // A single cell in the last row is centred at (400 - 190) / 2 = 105.
    EXPECT_THAT(ScreenRectOf(last), IsRect(105, 790, 190, 100));
    EXPECT_THAT(ScreenRectOf(grid), IsRect(0, 790, 400, 210));
}

TEST_F(LayoutTest, AListIsAsTallAsItsContentUntilRoomRunsOut)
{
    GameObject& dialog = Box(*canvas, {0, 0, 400, 600});
    dialog.Add<VerticalLayoutGroup>();
    Sized(dialog, {0, 100});
    auto& list = dialog.AddChild("List").Add<ScrollView>();
    GameObject& content = list.GetObject().AddChild("Content");
    list.SetContent(RectOf(content));
    content.Add<VerticalLayoutGroup>();
    AddParagraph(content, 1200);
    EXPECT_THAT(ScreenRectOf(list.GetObject()), IsRect(0, 350, 400, 150));

    Sized(content, {0, 1000});
    EXPECT_THAT(ScreenRectOf(list.GetObject()), IsRect(0, 0, 400, 500));
    // The list gets the 500 that the fixed child leaves, and its content of 150 + 1000 exceeds
    // that by 650.
    EXPECT_EQ(list.GetMaxOffset(), 650);
}

} // namespace
