#pragma once

/// How the close-up camera frames one stage of a building. A length of 0 or less leaves the choice to the camera.
struct DetailCameraProfile {
    bool enabled = false;
    float yawOffset = 0;
    float horizontalFocusOffset = 0;
    float horizontalWidth = 0;
    float maxHorizontalWidth = 0;
    float viewportY = 0;
    float compactPortraitViewportY = 0;
    float compactPortraitHorizontalWidth = 0;
    float compactPortraitFocusHeight = 0;
    float compactPortraitDepth = 0;
    bool useExplicitFocusHeight = false;
    float focusHeight = 0;
    float depth = 0;

    static DetailCameraProfile CreateDefault(float yawOffset) { return {.yawOffset = yawOffset}; }
};
