/*
 * Ties a company's record to its building and optional widget, and works out its actual parameters
 * from its own levels and its holding's. SetData() must come first, because GetData() throws until
 * then. UpdateActualData() caches the income figures and UpdateWidget() then shows the new levels,
 * so they run in that order. Price changes end in UpdateCost(), which refreshes the labels before
 * it tells the listeners.
 */
#include "simulation/companies/Company.h"

#include "base/Log.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/holdings/Holding.h"
#include "simulation/ports/LevelScreens.h"

void Company::SetData(std::shared_ptr<CompanyData> data, Ref<CompanyView> view)
{
    companyData = std::move(data);
    widget = std::move(view);
    // The widget stays hidden until Unlock(), so binding a record has to come before unlocking.
    if (widget)
        widget->GetWidgetObject().SetActive(false);
    UpdateActualData();
    incomeTimer = 0;
    UpdateWidget();
    SetBuilding(GetIssueVotingSharesCount());
}

CompanyData& Company::GetData() const
{
    if (!companyData)
        throw MissingReferenceException();
    return *companyData;
}

void Company::Unlock(bool /*unlock*/)
{
    unlocked = true;
    if (widget) {
        widget->GetWidgetObject().SetActive(true);
        widget->UpdateButtons();
    }
    if (building)
        building->SetUnlocked(true);
}

void Company::SetBuilding(int stage)
{
    // The pack needs a model for this stage: Get() returns an empty one otherwise, and the
    // building throws on that.
    if (building)
        building->SetData(pack.Get(stage));
}

void Company::DestroyAll()
{
    if (building)
        building->GetObject().Destroy();
    if (widget)
        widget->GetWidgetObject().Destroy();
    GetObject().Destroy();
}

CompanyParameter Company::GetActualParameter(ParameterType type) const
{
    const CompanyParameter* parameter = actualParameters.Find(type);
    return parameter ? *parameter : CompanyParameter{.type = type};
}

void Company::CalculateActualParameters()
{
    // Starting again from the company's own levels drops what a former holding had raised.
    actualParameters = GetParameters();
    if (!holding)
        return;
    for (CompanyParameter& parameter : actualParameters) {
        const CompanyParameter* pooled = holding->GetSumParameters().Find(parameter.type);
        // The holding can only raise a level, up to the company's own maximum. Level 2 of 5
        // becomes 5 with a pooled 7, and stays 2 with a pooled 1. A type that the company lacks is
        // not added.
        if (pooled && pooled->level > parameter.level)
            parameter.level = std::min(parameter.maxLevel, pooled->level);
    }
}

void Company::UpdateActualData()
{
    CalculateActualParameters();
    // Both figures depend on the actual parameters, so those are recalculated first.
    actualEqShareIncomeTimerMax = GetFinalIncomeTimer();
    actualEqShareIncomeValue = GetTotalDividendShareIncome();
}

void Company::UpdateHolding()
{
    // Run this after SetHolding(), also when the holding was cleared: the color then turns
    // transparent.
    if (widget)
        widget->SetHolding(holding ? holding->GetColor() : Transparent);
    UpdateActualData();
    UpdateWidget();
}

void Company::TrendUpdate()
{
    GetData().TrendUpdate();
    UpdateCost();
}

void Company::ChangeIndex(ShareType type, bool toBuy, float value)
{
    GetData().ChangeIndexByOtherCompanies(type, toBuy, value);
    UpdateCost();
}

void Company::UpdateCost()
{
    if (widget)
        widget->UpdateLabels();
    UpdateCostEvent.Raise();
}

void Company::AddEvent()
{
    Log::Info("Company new event: " + companyName);
    GetData().AddEvent();
}

GameObject& Company::GetBuildingGO() const
{
    return building->GetObject();
}

Vec3 Company::GetDetailCameraPos() const
{
    return building->GetDetailCameraPos();
}

DetailCameraProfile Company::GetDetailCameraProfile(int stage) const
{
    // A stage outside the list and a disabled profile both fall through to the default.
    if (stage >= 0 && stage < std::ssize(detailCameraProfiles) && detailCameraProfiles[stage].enabled)
        return detailCameraProfiles[stage];
    return DetailCameraProfile::CreateDefault(pack.GetDetailCameraYawOffset());
}

void Company::ShowCompanyWindow() const
{
    if (LevelScreens::current)
        LevelScreens::current->ShowCompanyWindow(id, CompanyIterator::Exact);
}

void Company::UpdateWidget()
{
    if (!widget)
        return;
    // The rows are built anew on each call, so the old ones must go first.
    widget->ClearParameterWidgets();
    for (const CompanyParameter& own : GetParameters())
        widget->AddParameterWidget(own.type, own.level, GetActualParameter(own.type).level, own.maxLevel);
    widget->UpdateLabels();
}

void Company::Bounce() const
{
    if (building)
        building->Bounce();
}
