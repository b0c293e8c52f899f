#pragma once

#include "engine/scene/GameObject.h"
#include "screens/widgets/CompanyWidget.h"

/// A parent for company widgets.
class WidgetController : public Component {
public:
    /// Keeps the widget's local placement.
    void AddCompanyWidget(CompanyWidget& widget) { widget.GetObject().SetParent(GetObject()); }
};
