#pragma once

#include "screens/common/CanvasWidget.h"
#include "simulation/ports/WidgetViews.h"

class Graphic;
class Image;
class TextLabel;

/// The card over a startup, with the income that waits there.
class StartupCompanyWidget : public CanvasWidget, public StartupCompanyView {
public:
    Ref<GameObject> center;
    Ref<StartupCompany> startupCompany;
    Ref<Image> logo;
    Ref<Graphic> companyName;
    Ref<TextLabel> incomeText;
    Ref<GameObject> incomeBlock;

    /// The name follows the language from now on.
    void SetData(StartupCompany& value) override;
    void SetLabels();
    void SetIncome(float value) override;
    void ShowCompanyClick();

private:
    void LateUpdate() override { PinTo(*center); }
    void OnDestroy() override;
};
