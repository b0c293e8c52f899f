#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"
#include "tutorial/PanelDock.h"

namespace {

constexpr int Behind = 10;
constexpr int Screens = 20;
constexpr int Panels = 40;
constexpr float PanelHeight = 200;

/// A panel at home at the bottom of the screen, a screen in front of the others, and a bar behind it.
class PanelDockTest : public EngineTest {
protected:
    PanelDockTest()
    {
        window = Canvas::Create(Root(), "Windows", Screens).GetObject().AddChild("Window");
        RectTransform::Of(*window)->Stretch();
        bar = Canvas::Create(Root(), "Hud", Behind).GetObject().AddChild("Bar");
        RectTransform::Of(*bar)->Stretch();
        GameObject& panel = Canvas::Create(Root(), "Tutorial", Panels).GetObject().AddChild("Panel");
        panel.Add<Image>();
        RectTransform::Of(panel)->Pin({0.5f, 0}, {}, {600, PanelHeight});
        dock = panel.Add<PanelDock>();
        dock->lowestScreenLayer = Screens;
        dock->aboveScreenLayer = Panels;
        dock->lowestLayerBehind = Behind;
    }

    /// A box of that height, across the screen, with its lower edge that far above the bottom.
    static GameObject& AddStrip(GameObject& screen, float bottom, float height)
    {
        GameObject& strip = screen.AddChild("Strip");
        RectTransform::Of(strip)->Pin({0.5f, 0}, {0, bottom}, {1080, height});
        return strip;
    }

    /// How high the panel settles, in UI units.
    float Settle()
    {
        Wait(2);
        return RectTransform::Of(dock->GetObject())->GetAnchoredPosition().y;
    }

    Ref<GameObject> window;
    Ref<GameObject> bar;
    Ref<PanelDock> dock;
};

TEST_F(PanelDockTest, KeepsOffThePicturesAndButtonsOfTheScreenInFront)
{
    AddStrip(*window, 0, 300).Add<Image>().sprite = Sprite("mentor/mentor");
    EXPECT_NEAR(Settle(), 300, 1);

    AddStrip(*window, 300, 300).Add<Image>();
    AddStrip(*window, 300, 300).Add<Button>();
    EXPECT_NEAR(Settle(), 600, 1);
}

TEST_F(PanelDockTest, StepsAsideForABarBehindButDoesNotWanderOff)
{
    AddStrip(*bar, 0, 120).Add<Button>();
    EXPECT_NEAR(Settle(), 120, 1);

    // Clearing this one would take the panel further from home than it is tall.
    AddStrip(*bar, 120, PanelHeight).Add<Button>();
    EXPECT_LT(Settle(), PanelHeight);
}

TEST_F(PanelDockTest, TakesAnotherFormRatherThanHideALandmarkNearHome)
{
    RectTransform& panel = *RectTransform::Of(dock->GetObject());
    dock->formCount = 2;
    dock->shape = [&panel](int form) {
        panel.Pin({form == 0 ? 0.5f : 0.0f, 0}, {0, panel.GetAnchoredPosition().y}, {600, PanelHeight});
    };
    GameObject& sign = bar->AddChild("Sign");
    // Taller than the panel, so that it cannot clear it by rising.
    RectTransform::Of(sign)->Pin({1, 0}, {}, {300, 300});
    sign.Add<Image>();
    dock->landmarks = {sign};
    Settle();
    EXPECT_LT(panel.GetScreenRect().Max().x, RectTransform::Of(sign)->GetScreenRect().x);
    EXPECT_NEAR(panel.GetAnchoredPosition().y, 0, 1);
}

} // namespace
