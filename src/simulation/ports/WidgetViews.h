#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "simulation/parameters/CompanyParameter.h"

class Company;
class StartupCompany;

/// A widget that floats over the city, as the model sees it. Only a Component can implement one.
class WidgetView {
public:
    GameObject& GetWidgetObject() const { return dynamic_cast<const Component&>(*this).GetObject(); }

protected:
    virtual ~WidgetView() = default;
};

class CompanyView : public WidgetView {
public:
    /// Comes before the company has its record: only its design-time fields can be read yet.
    virtual void SetData(Company& company) = 0;
    /// Transparent for a company in no holding.
    virtual void SetHolding(Color holdingColor) = 0;
    virtual void SetIncome(float income, float accumulation, bool show) = 0;
    virtual void ClearParameterWidgets() = 0;
    virtual void AddParameterWidget(ParameterType type, int level, int holdingLevel, int maxLevel) = 0;
    virtual void UpdateLabels() = 0;
    virtual void UpdateButtons() = 0;
};

class StartupCompanyView : public WidgetView {
public:
    /// Comes before the startup has its record: only its design-time fields can be read yet.
    virtual void SetData(StartupCompany& startupCompany) = 0;
    virtual void SetIncome(float value) = 0;
};

class UnlockAreaView : public WidgetView {
public:
    /// Comes before the wallet is loaded. `moneyCost` is a whole number, which may not fit an int.
    virtual void SetData(int areaID, GameObject& areaCenter, float moneyCost, int goldCost) = 0;
};

class IngotsFactoryView : public WidgetView {
public:
    /// Sets the anchor.
    virtual void Init(GameObject& linkedGO) = 0;
    /// `restSeconds` can be just below 0 before the timer fires.
    virtual void UpdateValues(float restSeconds, float duration) = 0;
    virtual void ShowRewardMarker(bool show) = 0;
    /// The ingots that one collection pays.
    virtual void SetCount(int count) = 0;
    virtual void SetClickHandler(Callback<> handler) = 0;
};
