#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Edges.h"
#include "engine/ui/RectTransform.h"

/// A description of an interface object and all that is in it. Layouts nest them as the screen reads:
///
///     Row(Icon("currency/gold", 72), Number(Theme::Strong).Into(popup.goldText)).Spacing(12)
///
/// Nothing is made until BuildIn() or BuildOn(); then each instruction is carried out in the order written.
class [[nodiscard]] Element {
public:
    using Step = std::function<void(GameObject&)>;

    explicit Element(std::string name) : name(std::move(name)) {}

    /// Makes it a new last child of `parent`.
    GameObject& BuildIn(GameObject& parent) const;
    /// Makes it out of an existing object, which keeps its name.
    void BuildOn(GameObject& object) const;

    /// Names show in the paths by which tests find buttons and texts.
    Element Named(std::string value) &&;
    /// Does anything else to the object.
    Element Do(Step step) &&;
    Element Child(Element child) &&;
    Element Children(std::vector<Element> children) &&;

    /// Adds a component and sets it up.
    template <class T>
    Element Add(std::function<void(T&)> setUp = {}) &&
    {
        return std::move(*this).Do([setUp](GameObject& object) {
            T& component = object.Add<T>();
            if (setUp)
                setUp(component);
        });
    }

    /// Changes the first T on the object or in it.
    template <class T>
    Element With(std::function<void(T&)> change) &&
    {
        return std::move(*this).Do([change](GameObject& object) { change(Find<T>(object)); });
    }

    /// Points a screen's field at the object, its transform, or the first T on it or in it.
    template <class T>
    Element Into(Ref<T>& field) &&
    {
        return std::move(*this).Do([&field](GameObject& object) { field = Find<T>(object); });
    }

    /// Gives the first button on the object or in it a handler: a method of `owner`, or a function that dies with it.
    template <class Owner, class Handler>
    Element OnClick(Owner& owner, Handler handler) &&
    {
        return std::move(*this).Do([&owner, handler](GameObject& object) { ClicksOf(object).Add(owner, handler); });
    }

    // Its size in a row, column or stack. Without these, its content decides.
    Element Size(float width, float height) &&;
    Element Width(float width) &&;
    Element Height(float height) &&;
    Element MinWidth(float width) &&;
    Element MinHeight(float height) &&;
    Element MaxWidth(float width) &&;
    /// Takes that share of the spare width. Growing siblings end up with widths in the ratio of their shares.
    Element Grow(float share = 1) &&;
    /// Takes that share of the spare height.
    Element GrowDown(float share = 1) &&;

    // Instead of a place in its parent's layout.
    /// Hangs it at a point of the parent, from {0, 0} at the lower left to {1, 1}. A size of 0 fits the content.
    Element Pin(Vec2 point, Vec2 offset = {}, Vec2 size = {}) &&;
    /// Covers the parent, less the insets.
    Element Stretch(Edges insets = {}) &&;
    /// Spans the parent's width at its top (1) or bottom (0). A height of 0 fits the content.
    Element Band(float y, float height = 0, Edges insets = {}) &&;

    // For a row, column, stack or grid.
    Element Padding(Edges padding) &&;
    Element Padding(float all) &&;
    Element Padding(float horizontal, float vertical) &&;
    Element Spacing(float spacing) &&;
    /// Where the children sit in spare room: 0 at the left or top, 1 at the right or bottom.
    Element Align(float x, float y = 0.5f) &&;
    /// Whether children without a size of their own fill a column's width, a row's height, or a stack.
    Element StretchChildren(bool stretch = true) &&;
    /// For a row that reads as one phrase: it runs from the right in the languages that do.
    Element InReadingOrder() &&;

    /// A rounded background.
    Element Fill(Color color, float corner) &&;
    /// Shades the background down to this colour.
    Element FadeTo(Color bottom) &&;
    Element Border(float width, Color color) &&;
    Element Shadowed() &&;

    /// The colour of the first graphic on the object or in it.
    Element Tint(Color color) &&;
    /// Graphics let taps through unless told otherwise; buttons always take them.
    Element BlockTaps() &&;
    Element Hidden() &&;

    // For the first text on the object or in it. Texts are centred, and shrink to fit.
    Element Left() &&;
    Element Right() &&;
    Element OneLine() &&;
    /// White with a dark rim, for text over the city or a picture.
    Element Outlined() &&;

private:
    template <class T>
    static T& Find(GameObject& object)
    {
        if constexpr (std::same_as<T, GameObject>)
            return object;
        else if constexpr (std::derived_from<T, Transform>)
            return dynamic_cast<T&>(object.GetTransform());
        else if (T* found = object.GetInChildren<T>(Search::IncludeInactive))
            return *found;
        else
            Missing(object, typeid(T));
    }

    [[noreturn]] static void Missing(const GameObject& object, const std::type_info& type);
    static Event<>& ClicksOf(GameObject& object);

    std::string name;
    std::vector<Step> steps;
};

/// A template whose objects carry a T and are laid out by `layout`, which fills that T's fields.
template <class T>
Template<T> ViewTemplate(std::string name, std::function<Element(T&)> layout)
{
    return {std::move(name), [layout](GameObject& object) -> T& {
                T& view = object.Add<T>();
                layout(view).BuildOn(object);
                return view;
            }};
}

/// The same as one element of a larger layout, named `name`.
template <class T>
Element View(std::string name, std::function<Element(T&)> layout)
{
    return Element(std::move(name)).Do([layout](GameObject& object) { layout(object.Add<T>()).BuildOn(object); });
}
