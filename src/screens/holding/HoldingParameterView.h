#pragma once

#include "engine/scene/Component.h"
#include "simulation/parameters/CompanyParameter.h"

class ParameterWidgetView;
class TextGraphic;

/// One gauge on a card of the holding window.
class HoldingParameterView : public Component {
public:
    Ref<TextGraphic> plusPercentText;
    Ref<ParameterWidgetView> widget;

    /// Where pooling raises the level, the text gives the pooled level as a share of the maximum.
    void SetData(ParameterType type, int level, int boostedLevel, int maxLevel);
};
