#include "scenes/tutorial/TutorialLayout.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "engine/ui/layout/LayoutGroups.h"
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
constexpr float SpeechSize = 45;
constexpr float CompactSpeechSize = 40;
/// Her size when she sits in her card.
constexpr float SeatedSize = 240;
constexpr float CardBorder = 5;
constexpr Edges CardPadding = Edges::Symmetric(3.5f * Step, 3 * Step);
constexpr float UnderTopBar = Theme::TopBarHeight + Step;
constexpr float UnderWindowTitle = Theme::TopBarHeight + 132;
constexpr float HintHeight = 120;
constexpr float HintWidth = 768;
constexpr float SideHintWidth = 648;
constexpr float MentorWidth = Canvas::Width - 2 * Step;
constexpr float NarrowMentorWidth = Canvas::Width - 2 * (Button::MinTapSize + 2 * Step);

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

Element Docked(Element panel, float width, std::function<void(PanelDock&)> dress)
{
    return std::move(panel)
        .Pin({0.5f, 0}, {}, {width, 0})
        .Add<PanelDock>([dress = std::move(dress)](PanelDock& dock) {
            dock.lowestScreenLayer = UiLayer::Windows;
            dock.aboveScreenLayer = UiLayer::Tutorial;
            dock.lowestLayerBehind = UiLayer::Hud;
            dress(dock);
        })
        .Hidden();
}

/// In the middle, or narrower at either side, so as to leave free a sign in the city that lies under the middle.
void PlaceHint(GameObject& hint, int form)
{
    RectTransform& place = *RectTransform::Of(hint);
    const float side = form == 2 ? 1.0f : 0.0f;
    const float y = place.GetAnchoredPosition().y;
    if (form == 0)
        place.Pin({0.5f, 0}, {0, y}, {HintWidth, 0});
    else
        place.Pin({side, 0}, {(1 - 2 * side) * Theme::Margin, y}, {SideHintWidth, 0});
    place.MarkLayoutDirty();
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
    return Docked(std::move(panel), HintWidth, [](PanelDock& dock) {
        dock.atTop = true;
        dock.bottomInset = Step;
        dock.topInset = UnderTopBar;
        dock.formCount = 3;
        dock.shape = [&dock](int form) { PlaceHint(dock.GetObject(), form); };
    }).Into(tutorial._panelTop);
}

/// The text as it is being typed, over the whole of it, which is never drawn but keeps the card as tall as the whole
/// will be, whatever the card's width.
Element Speech(Tutorial& tutorial)
{
    const auto dress = [](TextGraphic& text) {
        text.SetAutoSize(false);
        text.SetFontSize(SpeechSize);
        text.SetVerticalAlignment(VerticalAlignment::Top);
    };
    return Stack(Text(Theme::Body)
                     .Named("Whole")
                     .Left()
                     .Tint(Transparent)
                     .With<TextGraphic>(dress)
                     .Into(tutorial._panelBottomWhole),
        Text(Theme::Body)
            .Named("Speech")
            .Left()
            .Tint(White)
            .With<TextGraphic>(dress)
            .Grow()
            .GrowDown()
            .Into(tutorial._panelBottomDescription));
}

Element SpeechCard(Tutorial& tutorial)
{
    Element reply = ActionButton(Theme::Gold, ListOf(Text(Theme::Strong).OneLine().Into(tutorial._tutorialButtonText)))
                        .Named("Reply")
                        .Width(432)
                        .Into(tutorial._tutorialButton);
    return Column(Speech(tutorial).Grow(), std::move(reply), Group().Named("Beside").Stretch())
        .Named("Card")
        .Align(1)
        .Padding(CardPadding)
        .Spacing(Step)
        .Fill(Theme::TopBar.Lighter(0.1f), 4 * Step)
        .FadeTo(Theme::TopBar)
        .Border(CardBorder, Theme::Gold)
        .Shadowed();
}

/// Where there is room, the mentor stands over her card; where there is not, she sits in it, beside her words; and
/// where even that is too tall, her words stand alone. Each pose comes wide, then narrow enough to leave free the
/// buttons along the screen's edges, such as a window's arrows to the next company.
void PoseMentor(GameObject& panel, int form)
{
    const int pose = form / 2;
    GameObject& card = *panel.FindChild("Card");
    GameObject& over = *panel.FindChild("Over");
    GameObject& beside = *card.FindChild("Beside");
    GameObject& portrait = *(over.FindChild("Portrait") ? over : beside).FindChild("Portrait");
    const bool seated = pose == 1;
    portrait.SetParent(seated ? beside : over);
    over.SetActive(pose == 0);
    Edges padding = CardPadding;
    if (seated) {
        RectTransform::Of(portrait)->Pin({0, 0}, {Step, CardBorder}, Vec2(SeatedSize));
        padding.left += SeatedSize;
    } else {
        RectTransform::Of(portrait)->Pin({0, 1}, {2 * Step, 0}, Vec2(MentorSize));
    }
    panel.Get<VerticalLayoutGroup>()->padding.top = pose == 0 ? MentorSize - MentorTuck : 0;
    card.Get<VerticalLayoutGroup>()->padding = padding;
    for (TextGraphic* words : card.GetAllInChildren<TextGraphic>(Search::IncludeInactive)) {
        if (const std::string& name = words->GetObject().GetName(); name == "Speech" || name == "Whole")
            words->SetFontSize(pose == 0 ? SpeechSize : CompactSpeechSize);
    }
    RectTransform::Of(panel)->SetSize(Axis::Horizontal, form % 2 == 0 ? MentorWidth : NarrowMentorWidth);
    RectTransform::Of(panel)->MarkLayoutDirty();
}

Element MentorPanel(Tutorial& tutorial)
{
    Element portrait = Icon("mentor/mentor", MentorSize).Named("Portrait").Into(tutorial._mentor);
    Element panel = Column(Group(std::move(portrait)).Named("Over").Stretch(), SpeechCard(tutorial)).Named("Mentor");
    return Docked(std::move(panel), MentorWidth, [](PanelDock& dock) {
        dock.bottomInset = Step;
        dock.topInset = UnderTopBar;
        dock.formCount = 6;
        dock.shape = [&dock](int form) { PoseMentor(dock.GetObject(), form); };
    }).Into(tutorial._panelBottom);
}

} // namespace

Element TutorialLayout(Tutorial& tutorial)
{
    return Group(Element("Blocker").Fill(Transparent, 0).BlockTaps().Stretch().Hidden().Into(tutorial._screenBlocker),
        View<TutorialMask>("Mask", MaskLayout).Into(tutorial._mask),
        InSafeArea(Group(HintPanel(tutorial), MentorPanel(tutorial))).Named("Safe"))
        .Stretch();
}
