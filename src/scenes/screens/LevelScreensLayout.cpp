#include "scenes/screens/LevelScreensLayout.h"

#include "engine/ui/Canvas.h"
#include "scenes/ui/Elements.h"
#include "screens/GUIManager.h"

namespace {

// In each list, later entries lie over earlier ones.

Elements Widgets([[maybe_unused]] GUIManager& gui)
{
    return {};
}

Elements Hud([[maybe_unused]] GUIManager& gui)
{
    Elements hud;
    // top bar, footer

    // event tab

    // task and mission buttons

    // boost and offer tabs
    return hud;
}

Elements Windows([[maybe_unused]] GUIManager& gui)
{
    Elements windows;
    // company

    // table, holding
    return windows;
}

Elements Popups([[maybe_unused]] GUIManager& gui)
{
    Elements popups;
    // automation, issue, dividend info, boost, event

    // factory, startup, task, mission

    // settings

    // shop, offer, ads, rating

    // daily bonus, offline income

    // confirm, help
    return popups;
}

void BuildCanvas(Canvas& canvas, const Elements& elements)
{
    for (const Element& element : elements)
        element.BuildIn(canvas.GetObject());
}

} // namespace

GUIManager& BuildLevelScreens(GameObject& root)
{
    GUIManager& gui = Canvas::Create(root, "Notices", UiLayer::Notices).GetObject().Add<GUIManager>();
    gui.holdingColors = {Color::Hex(0x14B8A6), Color::Hex(0x8B5CF6), Color::Hex(0xF97316), Color::Hex(0xEC4899),
        Color::Hex(0x0EA5E9), Color::Hex(0x84CC16), Color::Hex(0xEF4444)};
    BuildCanvas(Canvas::Create(root, "Widgets", UiLayer::Widgets), Widgets(gui));
    BuildCanvas(Canvas::Create(root, "Hud", UiLayer::Hud), Hud(gui));
    BuildCanvas(Canvas::Create(root, "Windows", UiLayer::Windows), Windows(gui));
    BuildCanvas(Canvas::Create(root, "Popups", UiLayer::Popups), Popups(gui));
    return gui;
}
