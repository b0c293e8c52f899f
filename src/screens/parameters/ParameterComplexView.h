#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "simulation/parameters/CompanyParameter.h"

class Company;
class Graphic;
class ParameterWidgetView;

/// A parameter's gauge with its name and its bonus in percent.
class ParameterComplexView : public Component {
public:
    Ref<Graphic> nameText;
    Ref<Graphic> valueText;
    Ref<ParameterWidgetView> widgetView;

    /// "Production", "IT".
    static std::string NameOf(ParameterType type);

    /// Shows one of the company's own parameters, and names the object after it.
    void SetData(const Company& company, const CompanyParameter& parameter);
    void SetData(const Sprite& iconSprite, float companyValue, float holdingValue, float maxValue, ParameterType shown);
    /// The same, with the bonus that one more level would give.
    void SetPlusOneData(
        const Sprite& iconSprite, float companyValue, float holdingValue, float maxValue, ParameterType shown);
    void AnimatePlusOneLevel();
    void SetLabels();

private:
    void Start() override;
    void OnDestroy() override;
    void SetBonus(ParameterType shown, float level, float maxValue);

    ParameterType type = ParameterType::Production;
    std::string pClassString;
    std::string percentValueString;
};
