#pragma once

#include "engine/scene/Component.h"

/// Tightens the watchdog's time-out and reports the last run's hang. It must start after the watchdog and analytics.
class MyWatcher : public Component {
protected:
    void Awake() override;
    void Start() override;
};
