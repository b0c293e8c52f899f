#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class RectTransform;

/// Each time the window opens, its header zooms into place and its content slides up.
class CompanyWindowAnimator : public Component {
public:
    Ref<RectTransform> header;
    Ref<RectTransform> content;

private:
    void OnEnable() override;

    Tween slide;
};
