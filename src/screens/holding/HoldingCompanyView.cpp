/*
 * Fills a company's card with its name, logo and one gauge per parameter, each comparing the
 * company's own level with the pooled one. Gauges are added without removing earlier ones, so
 * SetData is meant for a fresh card.
 */
#include "screens/holding/HoldingCompanyView.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "screens/holding/HoldingParameterView.h"
#include "simulation/companies/Company.h"

#include <algorithm>

void HoldingCompanyView::SetData(Company& shown, const ParameterMap& boostParameters, bool /*showSell*/)
{
    company = shown;
    companyName->SetText(company->companyName);
    companyLogo->sprite = company->logo;
    for (const CompanyParameter& own : company->GetParameters()) {
        const int boostedLevel = GetByType(own.type, boostParameters.Values()).level;
        parameterPrefab.Instantiate(*parametersParent).SetData(own.type, own.level, boostedLevel, own.maxLevel);
    }
    controlStakeImage->GetObject().SetActive(company->HasControllingStake());
}

CompanyParameter HoldingCompanyView::GetByType(ParameterType type, const std::vector<CompanyParameter>& list)
{
    const auto found = std::ranges::find(list, type, &CompanyParameter::type);
    // The fallback's level of 0 cannot exceed the company's own, so the gauge shows no boost.
    return found == list.end() ? CompanyParameter{.type = type} : *found;
}
