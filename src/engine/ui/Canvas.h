#pragma once

#include "engine/ui/UiComponent.h"

#include <string>
#include <vector>

/// The root of a tree of interface objects. It covers the screen, over the 3D picture. It is `Width` units wide, and
/// wider on a screen too squat to be `MinHeight` units tall at that width, such as a tablet's: a popup then has as much
/// room above and below it as on a phone. Children are drawn over their parent, and later siblings over earlier ones.
class Canvas : public UiComponent {
public:
    static constexpr float Width = 1080;
    static constexpr float MinHeight = 1920;

    /// Higher canvases are drawn over lower ones; of equal ones, the one enabled last is on top.
    int sortOrder = 0;

    /// Makes a canvas on a new child of a scene object.
    static Canvas& Create(GameObject& parent, std::string name, int sortOrder = 0);

    /// The enabled canvases, from the bottom up.
    static std::vector<Canvas*> GetAll();
    /// Brings every canvas' size and layout up to date. It runs each frame and costs nothing when nothing changed.
    static void ForceUpdate();
    /// Screen pixels to a UI unit.
    static float GetScaleFactor();
    /// In UI units: at least `Width` by `MinHeight`.
    static Vec2 GetSize();
    static Rect GetPixelRect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();
};
