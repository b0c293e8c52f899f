/*
 * Numbers the areas and their companies, charges for an area as it is unlocked, and links areas to
 * the screens. SetupArea() fills the level's company list, and UnlockArea() later opens the
 * companies that have their record. Without LevelScreens the areas still work, but get no marker,
 * startup widget or camera move.
 */
#include "simulation/Logic.h"

#include "engine/scene/Transform.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/startups/StartupCompany.h"

#include <cmath>

void Logic::SetupArea(int areaID)
{
    Area& area = *areas[areaID];
    area.SetID(areaID);
    if (const Ref<UnlockAreaView> widget =
            LevelScreens::current ? LevelScreens::current->CreateUnlockAreaWidget() : nullptr) {
        widget->SetData(areaID, *area.center, std::trunc(area.GetMoneyCost()), area.GetGoldCost());
        area.SetWidget(widget);
    }
    // Slots restart at 0 in each area, while the level's list keeps growing, so its order depends
    // on areas being set up in ascending order.
    int placeIndex = 0;
    for (Company* company : area.GetCompanies()) {
        company->SetPlace({areaID, placeIndex++});
        companies.emplace_back(company);
    }
}

Ref<Area> Logic::GetAreaByID(int areaID) const
{
    return areaID >= 0 && areaID < std::ssize(areas) ? areas[areaID] : nullptr;
}

bool Logic::CanUnlockArea(int areaID) const
{
    // Area 0 gives false because nothing precedes it. For area 2 only area 1 is tested, not
    // whether 2 is already open.
    return areaID > 0 && levelData.value().IsAreaUnlocked(areaID - 1);
}

void Logic::UnlockArea(int areaID)
{
    const Ref<Area> area = GetAreaByID(areaID);
    if (!area)
        return;
    levelData.value().UnlockArea(areaID);
    for (Company* company : GetLoadedCompanies()) {
        if (IsCompanyUnlockedByArea(*company))
            company->Unlock(true);
    }
    AddMoney(-area->GetMoneyCost());
    AddGold(-static_cast<float>(area->GetGoldCost()));
    area->Unlock(true);
    if (GameplayAnalytics::current)
        GameplayAnalytics::current->AreaUnlocked(areaID);
    // Raised after the charges and the unlock, so listeners find the area open.
    ExpandAreaEvent.Raise(*area);
    ShowArea(areaID);
}

void Logic::ShowArea(int areaID) const
{
    if (const Ref<Area> area = GetAreaByID(areaID); area && LevelScreens::current)
        LevelScreens::current->SetupView(areaID, area->center->GetTransform().GetPosition());
}

std::shared_ptr<StartupCompanyData> Logic::CreateStartupCompany(const Area& area)
{
    auto record = std::make_shared<StartupCompanyData>(StartupCompanyData{.id = area.GetID()});
    levelData.value().AddStartupCompany(record);
    return record;
}

void Logic::SetupStartupCompany(const Area& area, std::shared_ptr<StartupCompanyData> record)
{
    const Ref<StartupCompanyView> widget =
        LevelScreens::current ? LevelScreens::current->CreateStartupCompanyWidget() : nullptr;
    if (widget)
        widget->SetData(*area.startupCompany);
    // The widget may be empty, but the area must have a startup.
    area.startupCompany->SetData(std::move(record), widget);
}
