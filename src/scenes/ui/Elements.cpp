/*
 * Makes the ready-made parts of layouts by chaining the instructions of Element. Containers add
 * their layout group first, then their default spacing, then the children; dressings such as
 * Card() and Pill() take a finished container and add to it. Larger parts are put together from
 * smaller ones, as Price() is from Pill(), Amount() and Icon(). What a caller chains on runs last,
 * so it overrides the defaults given here, names included.
 */
#include "scenes/ui/Elements.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "localization/presentation/UILocalization.h"

using Theme::Step;

namespace {

constexpr float SkylineWidth = 1080;

void Dress(TextGraphic& text, Theme::TextRole role)
{
    // Lets a text shrink from the role's size down to MinTextSize: Title ranges from 28 to 54,
    // while Fine, at 28, keeps its size. The minimum keeps the range in order for a role smaller
    // than that.
    text.color = role.color;
    text.SetBold(role.bold);
    text.SetSizeRange(std::min(Theme::MinTextSize, role.size), role.size);
}

/// Turns its object for as long as it is shown.
class Turning : public Component {
    void OnEnable() override
    {
        Tweens::LocalRotateBy(GetTransform(), {0, 0, -360}, 24).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    }

    // The turn loops forever, so it has to be ended here; otherwise each new showing would add
    // another to it.
    void OnDisable() override { Tweens::Kill(GetTransform()); }
};

/// One side of the skyline, from the drawing's edge out to the parent's. Its copies run outwards from the drawing.
Element Suburb(std::string picture, bool onTheLeft)
{
    // In a parent 1600 wide, the drawing takes 260 to 1340 around the middle, so the left side
    // covers 0 to 260 and the right side 1340 to 1600. At a width of 1080 nothing is left for
    // either.
    const float half = SkylineWidth / 2;
    const auto place = [onTheLeft, half](RectTransform& rect) {
        rect.SetAnchors({onTheLeft ? 0 : 0.5f, 0}, {onTheLeft ? 0.5f : 1, 1});
        rect.SetOffsets({onTheLeft ? 0 : half, 0}, {onTheLeft ? -half : 0, 0});
    };
    const auto tile = [onTheLeft](Image& image) {
        image.type = ImageType::Tiled;
        // The left side tiles from its right edge, so that a whole copy meets the drawing and any
        // cut one falls at the parent's edge.
        image.tilesFromRight = onTheLeft;
    };
    // Stretch() takes the picture out of the layout and sets anchors of its own, so the real
    // placing has to come after it.
    return Picture(std::move(picture), 0, 0).With<Image>(tile).Stretch().With<RectTransform>(place);
}

} // namespace

Element Row(Elements children)
{
    return Element("Row").Add<HorizontalLayoutGroup>().Spacing(Step).Children(std::move(children));
}

Element Column(Elements children)
{
    return Element("Column").Add<VerticalLayoutGroup>().Spacing(2 * Step).Children(std::move(children));
}

Element Stack(Elements children)
{
    return Element("Stack").Add<StackLayoutGroup>().Children(std::move(children));
}

Element Grid(int columns, Elements children)
{
    // The group must be added before Spacing(), which looks for it.
    return Element("Grid")
        .Add<GridLayoutGroup>([columns](GridLayoutGroup& grid) { grid.columns = columns; })
        .Spacing(2 * Step)
        .Children(std::move(children));
}

Element Group(Elements children)
{
    return Element("Group").Children(std::move(children));
}

Element Spacer()
{
    return Element("Spacer").Grow();
}

Element Divider()
{
    return Element("Divider").Fill(Theme::Track, FullyRound).Height(4).Grow();
}

Element Scrolling(Element content)
{
    const auto fitHeight = [](ContentSizeFitter& fitter) { fitter.verticalFit = FitMode::PreferredSize; };
    // The content is fitted to its own height, so it can grow taller than the view. ScrollView
    // comes after Child() because its set-up takes the first child as the content.
    return Element("Scroll")
        .BlockTaps()
        .Child(std::move(content).Add<ContentSizeFitter>(fitHeight))
        .Add<ScrollView>(
            [](ScrollView& view) { view.SetContent(*RectTransform::Of(*view.GetObject().GetChildren().front())); });
}

Element InSafeArea(Element container)
{
    return std::move(container).Stretch().Add<SafeArea>();
}

Element Card(Element container)
{
    return std::move(container).Fill(Theme::Card, Theme::Corner).Shadowed().Padding(2 * Step);
}

Element Well(Element container)
{
    return std::move(container).Fill(Theme::Panel, 2 * Step).Padding(2 * Step);
}

Element Pill(Element container)
{
    return std::move(container).Fill(Theme::Panel, FullyRound).Padding(2 * Step, Step / 2);
}

Element Text(Theme::TextRole role, std::string key)
{
    // The key is copied for the name before it is moved into the set-up below; in one expression
    // the name could end up empty.
    Element text = Text(role).Named(key);
    return std::move(text).Add<UILocalization>([key = std::move(key)](UILocalization& localizer) {
        localizer.Key = key;
        // Filled now, so that its screen has the right size in its very first frame.
        localizer.InitializeTextObject();
        localizer.Localize();
    });
}

Element Text(Theme::TextRole role)
{
    return Element("Text").Add<RichText>([role](RichText& text) { Dress(text, role); });
}

Element Number(Theme::TextRole role, std::string text)
{
    return Element("Number")
        .Add<TextLabel>([role, text = std::move(text)](TextLabel& label) {
            Dress(label, role);
            label.SetText(text);
        })
        .OneLine();
}

Element Icon(std::string path, float size)
{
    return Picture(std::move(path), size, size);
}

Element Picture(std::string path, float width, float height)
{
    return Element("Picture")
        .Add<Image>([path = std::move(path)](Image& image) {
            image.sprite = Sprite(path);
            // Lets taps reach what lies under the picture, such as the button it decorates.
            image.raycastTarget = false;
        })
        .Size(width, height);
}

Element Glyph(const std::string& name, float size, Color color)
{
    return Icon("icons/" + name, size).Tint(color);
}

Element Rays(float size, Color color)
{
    // Pinning takes the rays out of the layout, so they add nothing to the size of a container
    // they are put in.
    return Icon("effects/rays", size).Tint(color).Pin(Vec2(0.5f), {}, Vec2(size)).Add<Turning>();
}

Element Skyline()
{
    return Group(Suburb("brand/skyline_left", true),
        Picture("brand/skyline", SkylineWidth, SkylineHeight).Pin(Vec2(0.5f), {}, {SkylineWidth, SkylineHeight}),
        Suburb("brand/skyline_right", false))
        .Named("Skyline");
}

Element Amount(std::string icon, Element number, float iconSize)
{
    return Row(Icon(std::move(icon), iconSize), std::move(number)).Named("Amount");
}

Element Price(std::string icon, Element number)
{
    return Pill(Amount(std::move(icon), std::move(number), 54)).Named("Price");
}

Element ProgressBar(Color color, float height)
{
    const auto dress = [color](SlicedFilledImage& fill) {
        fill.color = color.Lighter(0.2f);
        fill.bottomColor = color;
        fill.corners = Corners::Round();
        fill.fillAmount = 0;
        fill.raycastTarget = false;
    };
    // The stretched fill has no say in the layout, so the height comes from the track alone. The
    // bar starts empty until its screen sets fillAmount.
    return Stack(Element("Fill").Add<SlicedFilledImage>(dress).Stretch())
        .Named("Progress")
        .Fill(Theme::Track, FullyRound)
        .Height(height);
}
