#pragma once

#include "engine/scene/Component.h"

/// The developers' panel. In a game that players get, none of its operations does anything.
class DebugWindow : public Component {
public:
    Ref<GameObject> window;

    void Show() {}
    void Hide() {}
    void AddMoney(float /*value*/) {}
    void AddGold(int /*value*/) {}
    void AddPlatina(int /*value*/) {}
    void SwitchToLevel(bool /*toNext*/) {}
    static void NotifyDevelopmentException() {}
};
