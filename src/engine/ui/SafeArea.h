#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

/// Keeps a full-screen panel's anchors on the part of the screen that no notch or system bar covers.
class SafeArea : public Component {
public:
    /// The share of the screen's height that lies above the safe area.
    static float GetNormalizedTopInset();
    static float CalculateNormalizedTopInset(Rect currentSafeArea, float currentScreenHeight);

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    Ref<RectTransform> rectTransform;
    Rect safeArea;
    int screenWidth = 0;
    int screenHeight = 0;
    Vec2 minAnchor{0};
    Vec2 maxAnchor{1};
};
