#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "simulation/parameters/CompanyParameter.h"

class Button;
class Company;
class Graphic;
class ParameterComplexView;
class RectTransform;

/// A company's parameters of one class, two to a row, under what they add up to. A tap on one offers its boost.
class ParameterBlock : public Component {
public:
    Template<ParameterComplexView> parameterComplexPrefab;
    Ref<GameObject> parameterPlusPrefab;
    Ref<Graphic> titleText;
    Ref<Graphic> totalValueText;
    Ref<Graphic> baseValueText;
    Ref<GameObject> noParameters;
    /// Its parent is the table, which is laid out one row tall.
    Ref<GameObject> parameterComplexParent;

    /// Rebuilds the views, and makes the table and the block a row taller for each row after the first.
    void SetData(Company& shown, ParameterClass shownClass, const std::string& totalValue, const std::string& baseValue,
        Callback<> updateParameterCallback);
    void SetValues(const std::string& totalValue, const std::string& baseValue)
    {
        PresentValues(totalValue, baseValue);
    }
    void UpdateLabels() { PresentTitle(); }

    /// Empty when the class has no parameter.
    Ref<Button> GetLastParamButton() const { return lastParamButton; }
    float GetCurrentHeight() const { return currentHeight; }

private:
    void Start() override;
    void OnDestroy() override;
    void PresentTitle();
    void PresentValues(const std::string& totalValue, const std::string& baseValue);
    void AddView(const CompanyParameter& parameter);
    void MeasureOnce();
    void ApplyLayout(int count);

    Ref<Company> company;
    Callback<> updateCallback;
    ParameterClass pClass = ParameterClass::Income;
    Ref<Button> lastParamButton;
    Ref<RectTransform> blockRectTransform;
    Ref<RectTransform> tableRectTransform;
    float regularBlockHeight = 0;
    float regularTableHeight = 0;
    float currentHeight = 0;
    bool layoutInitialized = false;
};
