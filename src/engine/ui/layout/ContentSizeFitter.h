#pragma once

#include "engine/ui/UiComponent.h"

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its object, about the pivot, to what the content asks for. It is for objects that no group arranges.
class ContentSizeFitter : public UiComponent {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};
