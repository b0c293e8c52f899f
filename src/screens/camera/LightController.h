#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Keeps one of several lighting setups switched on, at first the first.
class LightController : public Component {
public:
    /// At least one.
    std::vector<Ref<GameObject>> lights;
    int activeIndex = 0;

    /// An index past the end picks the last.
    void SetupLight(int areaSize);

protected:
    void Start() override { SetupLight(0); }
};
