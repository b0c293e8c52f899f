/*
 * Records layout instructions as steps and runs them in order once there is an object to build on.
 * The methods take the element as an rvalue, append to it and pass it on, so nothing touches the
 * scene while a layout is being written. Children are built inside their parent's steps. Order
 * therefore matters: a step can change just what is already on the object or in it, and a later
 * setting replaces an earlier one of the same field.
 */
#include "scenes/ui/Element.h"

#include "base/Diagnostics.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "localization/presentation/ReadingOrder.h"
#include "scenes/ui/Theme.h"

namespace {

template <class T>
T& Ensure(GameObject& object)
{
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

// The size settings of an object share one LayoutElement, made by the first that needs it, so
// Width() and MinHeight() combine.
Element::Step Ask(float LayoutElement::*field, float value)
{
    return [field, value](GameObject& object) { Ensure<LayoutElement>(object).*field = value; };
}

/// Takes the object out of its parent's layout, and fits the axes for which `size` is 0 to the content.
RectTransform& PlaceFreely(GameObject& object, Vec2 size)
{
    Ensure<LayoutElement>(object).ignoreLayout = true;
    if (size.x == 0)
        Ensure<ContentSizeFitter>(object).horizontalFit = FitMode::PreferredSize;
    if (size.y == 0)
        Ensure<ContentSizeFitter>(object).verticalFit = FitMode::PreferredSize;
    return *RectTransform::Of(object);
}

} // namespace

GameObject& Element::BuildIn(GameObject& parent) const
{
    GameObject& object = parent.AddChild(name);
    BuildOn(object);
    return object;
}

void Element::BuildOn(GameObject& object) const
{
    // Stays alive until the last step has run. Children are built within steps, so their own
    // Wiring objects nest inside this one.
    const Wiring wiring;
    for (const Step& step : steps)
        step(object);
}

Element Element::Named(std::string value) &&
{
    name = std::move(value);
    return std::move(*this);
}

Element Element::Do(Step step) &&
{
    steps.push_back(std::move(step));
    return std::move(*this);
}

Element Element::Child(Element child) &&
{
    // The child is held by value and built through a const method, so one description can be built
    // many times.
    return std::move(*this).Do([child = std::move(child)](GameObject& object) { child.BuildIn(object); });
}

Element Element::Children(std::vector<Element> children) &&
{
    return std::move(*this).Do([children = std::move(children)](GameObject& object) {
        for (const Element& child : children)
            child.BuildIn(object);
    });
}

Element Element::Size(float width, float height) &&
{
    return std::move(*this).Width(width).Height(height);
}

Element Element::Width(float width) &&
{
    return std::move(*this).Do(Ask(&LayoutElement::preferredWidth, width));
}

Element Element::Height(float height) &&
{
    return std::move(*this).Do(Ask(&LayoutElement::preferredHeight, height));
}

Element Element::MinWidth(float width) &&
{
    return std::move(*this).Do(Ask(&LayoutElement::minWidth, width));
}

Element Element::MinHeight(float height) &&
{
    return std::move(*this).Do(Ask(&LayoutElement::minHeight, height));
}

Element Element::MaxWidth(float width) &&
{
    return std::move(*this).Do(Ask(&LayoutElement::maxWidth, width));
}

Element Element::Grow(float share) &&
{
    // The preferred width of 0 leaves the content out of the sum: in a row with 900 to share,
    // shares of 1 and 2 get 300 and 600. A Width() written after this would undo that.
    return std::move(*this).Width(0).Do(Ask(&LayoutElement::flexibleWidth, share));
}

Element Element::GrowDown(float share) &&
{
    return std::move(*this).Do(Ask(&LayoutElement::flexibleHeight, share));
}

Element Element::Pin(Vec2 point, Vec2 offset, Vec2 size) &&
{
    return std::move(*this).Do([=](GameObject& object) { PlaceFreely(object, size).Pin(point, offset, size); });
}

Element Element::Stretch(Edges insets) &&
{
    // A size of 1 merely keeps PlaceFreely() from fitting an axis to the content; the real size
    // comes from the insets.
    return std::move(*this).Do([=](GameObject& object) { PlaceFreely(object, Vec2(1)).Stretch(insets); });
}

Element Element::Band(float y, float height, Edges insets) &&
{
    return std::move(*this).Do([=](GameObject& object) {
        RectTransform& rect = PlaceFreely(object, {1, height});
        // Half the difference of the side insets moves the centre: 40 at the left and 20 at the
        // right give an offset of 10 and a width 60 less than the parent's.
        const Vec2 offset((insets.left - insets.right) / 2, insets.bottom - insets.top);
        rect.Pin({0.5f, y}, offset, {-insets.Horizontal(), height});
        // Pin() takes a single point, so the anchors are spread over the parent's width
        // afterwards, which the negative width is then measured from.
        rect.SetAnchors({0, y}, {1, y});
    });
}

Element Element::Padding(Edges padding) &&
{
    return std::move(*this).With<LayoutGroup>([=](LayoutGroup& group) { group.padding = padding; });
}

Element Element::Padding(float all) &&
{
    return std::move(*this).Padding(Edges::All(all));
}

Element Element::Padding(float horizontal, float vertical) &&
{
    return std::move(*this).Padding(Edges::Symmetric(horizontal, vertical));
}

Element Element::Spacing(float spacing) &&
{
    return std::move(*this).Do([=](GameObject& object) {
        // Only a grid on the object itself counts. Otherwise the first linear group on it or in it
        // changes, and with none the build throws.
        if (auto* grid = object.Get<GridLayoutGroup>())
            grid->spacing = Vec2(spacing);
        else
            Find<LinearLayoutGroup>(object).spacing = spacing;
    });
}

Element Element::Align(float x, float y) &&
{
    return std::move(*this).With<LayoutGroup>([=](LayoutGroup& group) { group.alignment = {x, y}; });
}

Element Element::StretchChildren(bool stretch) &&
{
    return std::move(*this).Do([=](GameObject& object) {
        if (auto* stack = object.Get<StackLayoutGroup>())
            stack->stretchWidth = stack->stretchHeight = stretch;
        else
            Find<LinearLayoutGroup>(object).stretchChildren = stretch;
    });
}

Element Element::InReadingOrder() &&
{
    return std::move(*this).Add<ReadingOrder>();
}

Element Element::Fill(Color color, float corner) &&
{
    return std::move(*this).Do([=](GameObject& object) {
        // Makes the box if need be, on this object and not in a child. It resets the corners and
        // the raycast target, so changes to those belong after it.
        RoundedBox& box = Ensure<RoundedBox>(object);
        box.color = color;
        box.corners = Corners::All(corner);
        box.raycastTarget = false;
    });
}

Element Element::FadeTo(Color bottom) &&
{
    // Needs a box that is already there: written before Fill(), this would change one in a child,
    // or throw.
    return std::move(*this).With<RoundedBox>([=](RoundedBox& box) { box.bottomColor = bottom; });
}

Element Element::Border(float width, Color color) &&
{
    return std::move(*this).With<RoundedBox>([=](RoundedBox& box) { box.outline = {width, color}; });
}

Element Element::Shadowed() &&
{
    return std::move(*this).With<RoundedBox>([](RoundedBox& box) { box.shadow = {Theme::Shadow, 14, {0, -8}}; });
}

Element Element::Tint(Color color) &&
{
    return std::move(*this).With<Graphic>([=](Graphic& graphic) { graphic.color = color; });
}

Element Element::BlockTaps() &&
{
    return std::move(*this).Do([](GameObject& object) {
        // An object with no graphic of its own, such as a bare group, gets an invisible one to
        // catch the taps.
        if (!object.Get<Graphic>())
            object.Add<Graphic>().color = Transparent;
        object.Get<Graphic>()->raycastTarget = true;
    });
}

Element Element::Hidden() &&
{
    // Steps written after this still work, as Find() searches inactive objects too.
    return std::move(*this).Do([](GameObject& object) { object.SetActive(false); });
}

Element Element::Left() &&
{
    return std::move(*this).With<TextGraphic>(
        [](auto& text) { text.SetHorizontalAlignment(HorizontalAlignment::Left); });
}

Element Element::Right() &&
{
    return std::move(*this).With<TextGraphic>(
        [](auto& text) { text.SetHorizontalAlignment(HorizontalAlignment::Right); });
}

Element Element::OneLine() &&
{
    return std::move(*this).With<TextGraphic>([](TextGraphic& text) { text.SetWordWrap(false); });
}

Element Element::Outlined() &&
{
    // Made at the first call and shared by all outlined texts; it is const, so no text can change
    // it for the others.
    static const auto rim = std::make_shared<const TextAppearance>(Theme::Ink, 0.09f, Theme::Ink, Vec2(0, -0.06f));
    return std::move(*this).With<TextGraphic>([](TextGraphic& text) {
        text.color = White;
        text.appearance = rim;
    });
}

void Element::Missing(const GameObject& object, const std::type_info& type)
{
    throw std::logic_error("The layout of " + object.GetPath() + " has no " + TypeName(type) + ".");
}

Event<>& Element::ClicksOf(GameObject& object)
{
    // Defined here so that OnClick(), a template in the header, can do without the definition of
    // Button.
    return Find<Button>(object).onClick;
}
