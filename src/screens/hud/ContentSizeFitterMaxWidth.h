#pragma once

#include "engine/scene/Component.h"

class ContentSizeFitter;
class RectTransform;

/// Lets an object with a ContentSizeFitter grow with its content up to a width, and no further.
class ContentSizeFitterMaxWidth : public Component {
public:
    float maxWidth = 0;

private:
    void OnEnable() override;
    void Update() override;

    Ref<RectTransform> _rtfm;
    Ref<ContentSizeFitter> _fitter;
};
