#pragma once

#include "engine/scene/Component.h"

class TextGraphic;

enum class ParameterBarType { Empty, FillCompany, FillHolding };

/// One step of a parameter as a small bar with its percentage.
class ParameterBarView : public Component {
public:
    Ref<GameObject> fillCompany;
    Ref<GameObject> fillHolding;
    Ref<TextGraphic> percentText;

    /// Switches the fill of that type on, and none off.
    void SetData(ParameterBarType type, int percent);
};
