/*
 * Finds the companies below an area's object and switches the area between its locked and unlocked
 * look.
 */
#include "simulation/areas/Area.h"

#include "simulation/companies/Company.h"
#include "simulation/ports/WidgetViews.h"
#include "simulation/startups/StartupCompany.h"

std::vector<Company*> Area::GetCompanies() const
{
    // companiesParent only picks the search mode; the search itself starts at the area's object.
    return GetObject().GetAllInChildren<Company>(companiesParent ? Search::IncludeInactive : Search::ActiveOnly);
}

void Area::Unlock(bool value)
{
    unlocked = value;
    if (areaComplex)
        areaComplex->SetActive(unlocked);
    if (widget)
        widget->GetWidgetObject().SetActive(!unlocked);
    if (startupCompany)
        startupCompany->Unlock(unlocked);
}
