#pragma once

#include "engine/ui/UiComponent.h"

#include <functional>
#include <vector>

/// A part of a screen that a tutorial panel keeps free, given as its object or as a component of that.
struct Subject {
    Subject() = default;
    Subject(GameObject& object) : object(object) {}
    Subject(const Ref<GameObject>& object) : object(object) {}
    template <std::derived_from<Component> T>
    Subject(const Ref<T>& component) : object(component->GetObject())
    {
    }

    /// Of a list, the row at the top of its view alone: the rows below it may go under a panel, as the list scrolls.
    static Subject TopRowOf(GameObject& list);
    /// Of a parent, the children that hold a T, whenever they come and go.
    template <std::derived_from<Component> T>
    static Subject ChildrenWith(GameObject& parent)
    {
        Subject children(parent);
        children.onlyChildren = [](const GameObject& child) { return child.GetInChildren<T>() != nullptr; };
        return children;
    }

    Ref<GameObject> object;
    /// Of the object's children, those that this picks; the object itself when empty.
    std::function<bool(const GameObject&)> onlyChildren;
};

/// Keeps a tutorial panel off what the player has to read. Of the heights between `bottomInset` and `topInset` it
/// takes one where the panel covers neither its subjects nor a text of the screen in front, and then none of that
/// screen's buttons and pictures, and none of its landmarks near home, the nearest to its home. Where its first form
/// fits nowhere, it tries its other ones in turn, but none in which its words do not fit; where none fits, it takes the
/// form and the height that cover least, in that order. Of the heights that do as well, it takes one that covers least
/// of what the screens behind show, as long as that is not further from home than the panel is tall, then least of the
/// cards of the screen in front. The panel must be anchored to the lower edge of its parent, with its pivot at its own
/// lower edge.
class PanelDock : public UiComponent {
public:
    // In UI units, from the parent's lower edge and from its upper one.
    float bottomInset = 0;
    float topInset = 0;
    /// Whether its home is at the top of that band rather than at the bottom.
    bool atTop = false;

    /// Lays the panel out in one of its `formCount` forms, the roomiest first.
    std::function<void(int form)> shape;
    int formCount = 1;
    /// What of the panel must keep clear, such as a card and a picture beside it; the whole panel when empty.
    std::vector<Ref<RectTransform>> parts;
    /// The part that sways, such as a picture of somebody, and how far it turns to either side about the axis that
    /// faces the viewer, in degrees. The panel keeps clear as much as the whole sway reaches, so that it settles.
    Ref<RectTransform> swaying;
    float swayDegrees = 0;
    /// What its words are about, such as the bar that a step explains. Keeping them free comes first.
    std::vector<Subject> subjects;
    /// What it always keeps free, as much as its subject: the hole over the button to press, and its pointer.
    std::vector<Subject> keepFree;
    /// What the player must still find behind the screens, such as the sign of the next district. Near home, it keeps
    /// them free even at the cost of taking another form.
    std::vector<Subject> landmarks;
    /// What else it keeps clear of, as much as of the texts in front: another panel.
    std::vector<Subject> keepClear;
    /// The canvases that hold the screens, by their order: [lowest, above).
    int lowestScreenLayer = 0;
    int aboveScreenLayer = 0;
    /// The lowest canvas below those that holds what the screens behind show, such as the bars and the city's labels.
    int lowestLayerBehind = 0;

    /// Where its subjects are shown, in screen pixels.
    std::vector<Rect> ListSubjectRects() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// In square pixels, in the order in which they matter.
    struct Cover {
        /// Whether a text of the panel does not fit it in this form.
        bool cramped = false;
        float subjects = 0;
        float texts = 0;
        float others = 0;
        float landmarks = 0;
        int form = 0;
        float behind = 0;
        float cards = 0;
        float fromHome = 0;

        auto operator<=>(const Cover&) const = default;
    };
    struct Choice {
        Cover cover;
        float y = 0;
    };

    struct Obstacles {
        /// The texts of the screen in front, and the other panel.
        std::vector<Rect> texts;
        /// Its buttons and pictures.
        std::vector<Rect> others;
        std::vector<Rect> landmarks;
        /// What those stand on in that screen.
        std::vector<Rect> cards;
        /// The texts and buttons of the screens behind it.
        std::vector<Rect> behind;
    };

    Choice Choose();
    Choice ChooseHeight(int form, const std::vector<Rect>& subjectRects, const Obstacles& obstacles);
    bool IsCramped();
    /// The screen rectangles of the parts, were the panel's lower edge `y` units above its parent's.
    std::vector<Rect> PlaceParts(float y) const;
    /// Where a part stands in the panel, as far as it reaches when it sways.
    Rect ReachOf(const RectTransform& part) const;
    Obstacles ListObstacles() const;

    bool placed = false;
    int form = -1;
    float goal = 0;
    double nextLook = 0;
};
