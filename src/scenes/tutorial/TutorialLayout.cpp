#include "scenes/tutorial/TutorialLayout.h"

#include "base/time/Clock.h"
#include "engine/input/Screen.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/ShownButtons.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/ui/Buttons.h"
#include "tutorial/PanelDock.h"
#include "tutorial/Tutorial.h"
#include "tutorial/mask/TutorialMask.h"

#include <algorithm>
#include <array>

using Theme::Step;

namespace {

constexpr float PointerSize = 128;
/// How far the pointer's tip reaches into the hole at the bottom of its bob, so that it covers less of what is beside.
constexpr float PointerDip = 28;
/// The pointer and the way that it bobs.
constexpr float PointerReach = PointerSize - PointerDip + 100;
constexpr float MentorSize = 312;
/// How much of the mentor's picture lies behind the card, so that its flat cut never shows as it sways.
constexpr float MentorTuck = 36;
constexpr float UnderTopBar = Theme::TopBarHeight + Step;
constexpr float UnderWindowTitle = Theme::TopBarHeight + 132;
constexpr float HintHeight = 120;

/// Beside the hole, on the side where it covers the least text, and never off the screen or over the hint.
class PointerSide : public UiComponent {
    struct Side {
        /// Where the tip meets the hole.
        Vec2 anchor;
        /// From the tip to the tail.
        Vec2 outwards;
        float turn;
    };
    /// In the order of preference where several cover nothing: the middle of each side, then along the top and the
    /// bottom towards the ends, since a wide hole leaves no room beside it.
    static const std::vector<Side>& ListSides()
    {
        static const std::vector<Side> sides = [] {
            std::vector<Side> all{
                {{0.5f, 1}, {0, 1}, 0}, {{0, 0.5f}, {-1, 0}, 90}, {{1, 0.5f}, {1, 0}, -90}, {{0.5f, 0}, {0, -1}, 180}};
            for (const float along : {0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f}) {
                all.push_back({{along, 1}, {0, 1}, 0});
                all.push_back({{along, 0}, {0, -1}, 180});
            }
            return all;
        }();
        return sides;
    }
    /// How often the texts around are looked at again while the hole stands still.
    static constexpr double LookSeconds = 0.5;

    void LateUpdate() override
    {
        const Rect hole = GetRectTransform().GetParentRect()->GetScreenRect();
        if (hole == lastHole && Clock::RealTime() < nextLook)
            return;
        lastHole = hole;
        nextLook = Clock::RealTime() + LookSeconds;
        const Side& side = ChooseSide(hole);
        GetRectTransform().SetAnchors(side.anchor, side.anchor);
        GetRectTransform().SetLocalRotation(Euler({0, 0, side.turn}));
    }

    static const Side& ChooseSide(const Rect& hole)
    {
        std::vector<Rect> texts;
        for (const Ref<Graphic>& graphic : ListShownGraphics()) {
            if (auto* text = dynamic_cast<TextGraphic*>(graphic.Get()); text && !text->GetText().empty())
                std::ranges::copy(text->GetScreenLineRects(), std::back_inserter(texts));
        }
        const auto cost = [&](const Side& side) { return CountCover(SweptBy(side, hole), texts); };
        return *std::ranges::min_element(ListSides(), std::less(), cost);
    }

    /// The area that the pointer covers as it bobs, in screen pixels.
    static Rect SweptBy(const Side& side, const Rect& hole)
    {
        const float scale = Canvas::GetScaleFactor();
        const Vec2 tip = hole.Min() + side.anchor * hole.Size() - side.outwards * (PointerDip * scale);
        const Vec2 tail = tip + side.outwards * (PointerReach * scale);
        const Vec2 across = Vec2(side.outwards.y, side.outwards.x) * (PointerSize * scale / 2);
        return Rect::FromCorners(glm::min(tip, tail) - glm::abs(across), glm::max(tip, tail) + glm::abs(across));
    }

    /// Text covered, in square pixels; what would leave the safe area or reach the hint counts several times over.
    static float CountCover(const Rect& pointer, const std::vector<Rect>& texts)
    {
        constexpr float Outside = 8;
        const auto area = [](const Rect& rect) { return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f); };
        Rect free = Screen::GetSafeArea();
        free.height -= (UnderWindowTitle + HintHeight) * Canvas::GetScaleFactor();
        float cover = Outside * (area(pointer) - area(pointer.Intersect(free)));
        for (const Rect& text : texts)
            cover += area(pointer.Intersect(text));
        return cover;
    }

    Rect lastHole;
    double nextLook = 0;
};

/// Rounds off the hole's corners.
Element Frame()
{
    constexpr float Width = 12;
    return Element("Frame")
        .Fill(White, Theme::Corner)
        .Border(Width, Theme::Gold)
        .With<RoundedBox>([](RoundedBox& frame) { frame.hollow = true; })
        .Stretch(Edges::All(-Width + 1));
}

Element MaskLayout(TutorialMask& mask)
{
    mask.color = Theme::Dimming.WithAlpha(0.4f);
    Element arrow = Icon("mentor/pointer", PointerSize)
                        .Pin({0.5f, 0}, {0, -PointerDip}, Vec2(PointerSize))
                        .Into(mask._arrowPointer);
    Element pointer = Group(std::move(arrow)).Named("Pointer").Pin({0.5f, 1}, {}, {1, 1}).Add<PointerSide>();
    return Group(Group(Frame(), std::move(pointer)).Named("Hole").Into(mask._target)).Stretch().Hidden();
}

Element Docked(Element panel, float width, const std::vector<PanelDock::Place>& places)
{
    return std::move(panel)
        .Pin({0.5f, 0}, {}, {width, 0})
        .Add<PanelDock>([places](PanelDock& dock) { dock.places = places; })
        .Hidden();
}

Element HintPanel(Tutorial& tutorial)
{
    Element words = Column(Text(Theme::Strong).Named("Text").Left().Tint(White).Into(tutorial._panelTopDescription),
        ProgressBar(Theme::Gold, 2 * Step).Into(tutorial._topPanelProgress).Into(tutorial._topPanelProgressFill));
    Element panel = Row(Icon("hud/task", 84), std::move(words).Spacing(Step / 2).Grow())
                        .Named("Hint")
                        .InReadingOrder()
                        .Padding({.left = 2.5f * Step, .right = 2.5f * Step, .top = Step, .bottom = 1.5f * Step})
                        .Spacing(1.5f * Step)
                        .Fill(Theme::TopBar, Theme::Corner)
                        .Border(5, Theme::Gold)
                        .Shadowed();
    return Docked(
        std::move(panel), 768, {{.atTop = true, .inset = UnderTopBar}, {.atTop = true, .inset = UnderWindowTitle}})
        .Into(tutorial._panelTop);
}

Element Speech(Tutorial& tutorial)
{
    const auto dress = [](TextGraphic& text) {
        // A size that follows the text would change with every letter typed.
        text.SetAutoSize(false);
        text.SetFontSize(45);
        text.SetVerticalAlignment(VerticalAlignment::Top);
    };
    return Text(Theme::Body)
        .Named("Speech")
        .Left()
        .Tint(White)
        .With<TextGraphic>(dress)
        .Add<LayoutElement>()
        .Into(tutorial._panelBottomDescription);
}

Element SpeechCard(Tutorial& tutorial)
{
    Element reply = ActionButton(Theme::Gold, ListOf(Text(Theme::Strong).OneLine().Into(tutorial._tutorialButtonText)))
                        .Named("Reply")
                        .Width(432)
                        .Into(tutorial._tutorialButton);
    return Column(Speech(tutorial).Grow(), std::move(reply))
        .Named("Card")
        .Align(1)
        .Padding(3.5f * Step, 3 * Step)
        .Spacing(Step)
        .Fill(Theme::TopBar.Lighter(0.1f), 4 * Step)
        .FadeTo(Theme::TopBar)
        .Border(5, Theme::Gold)
        .Shadowed();
}

Element MentorPanel(Tutorial& tutorial)
{
    Element portrait = Icon("mentor/mentor", MentorSize)
                           .Named("Portrait")
                           .Pin({0, 1}, {2 * Step, 0}, Vec2(MentorSize))
                           .Into(tutorial._mentor);
    Element panel =
        Column(std::move(portrait), SpeechCard(tutorial)).Named("Mentor").Padding({.top = MentorSize - MentorTuck});
    return Docked(std::move(panel), Canvas::Width - 2 * Step,
        {{.inset = Step}, {.atTop = true, .inset = UnderWindowTitle}, {.atTop = true, .inset = Theme::TopBarHeight}})
        .Into(tutorial._panelBottom);
}

} // namespace

Element TutorialLayout(Tutorial& tutorial)
{
    return Group(Element("Blocker").Fill(Transparent, 0).BlockTaps().Stretch().Hidden().Into(tutorial._screenBlocker),
        View<TutorialMask>("Mask", MaskLayout).Into(tutorial._mask),
        InSafeArea(Group(HintPanel(tutorial), MentorPanel(tutorial))).Named("Safe"))
        .Stretch();
}
