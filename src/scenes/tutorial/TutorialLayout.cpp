#include "scenes/tutorial/TutorialLayout.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutElement.h"
#include "scenes/ui/Buttons.h"
#include "tutorial/PanelDock.h"
#include "tutorial/Tutorial.h"
#include "tutorial/mask/PointerSide.h"
#include "tutorial/mask/TutorialMask.h"

using Theme::Step;

namespace {

constexpr float PointerSize = 128;
/// What the pointer's picture leaves clear around the arrow.
constexpr float PointerMargin = PointerSize / 8;
/// How far the pointer's tip reaches into the hole at the bottom of its bob, so that it covers less of what is beside.
constexpr float PointerDip = 28;
constexpr float MentorSize = 312;
/// How much of the mentor's picture lies behind the card, so that its flat cut never shows as it sways.
constexpr float MentorTuck = 36;
constexpr float UnderTopBar = Theme::TopBarHeight + Step;
constexpr float UnderWindowTitle = Theme::TopBarHeight + 132;
constexpr float HintHeight = 120;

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
                        .Named("Arrow")
                        .Pin({0.5f, 0}, {0, -PointerDip}, Vec2(PointerSize))
                        .Into(mask._arrowPointer);
    Element pointer =
        Group(std::move(arrow)).Named("Pointer").Pin({0.5f, 1}, {}, {1, 1}).Add<PointerSide>([](PointerSide& side) {
            side.size = PointerSize;
            side.margin = PointerMargin;
            side.dip = PointerDip;
            side.travel = TutorialMask::ArrowTravel;
            side.reservedTop = UnderWindowTitle + HintHeight;
        });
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
