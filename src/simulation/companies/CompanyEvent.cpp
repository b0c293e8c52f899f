/*
 * Looks up the name of an event type in a table indexed by its value.
 */
#include "simulation/companies/CompanyEvent.h"

#include <array>

std::string_view NameOf(CompanyEventType type)
{
    // Must keep the enum's order; at() throws for a value beyond the table.
    static constexpr std::array names{"DividendClass", "DividendBuyCount", "DividendBuyCompany", "DividendBuyTotal",
        "VotingClass", "VotingBuyCompany", "VotingBuyTotal", "AutomationCompany", "ParameterClass", "ParameterCount",
        "ParameterCompany", "ParameterTotal", "MoneyClass", "MoneyCollect", "MoneyTick", "EmissionClass",
        "EmissionCompany", "EmissionTotal"};
    return names.at(static_cast<std::size_t>(type));
}
