#pragma once

#include <string_view>

/// The classes of player actions, and the kinds of task that count them.
enum class CompanyEventType {
    DividendClass,
    DividendBuyCount,
    DividendBuyCompany,
    DividendBuyTotal,
    VotingClass,
    VotingBuyCompany,
    VotingBuyTotal,
    AutomationCompany,
    ParameterClass,
    ParameterCount,
    ParameterCompany,
    ParameterTotal,
    MoneyClass,
    MoneyCollect,
    MoneyTick,
    EmissionClass,
    EmissionCompany,
    EmissionTotal,
};

constexpr CompanyEventType LastOf(CompanyEventType)
{
    return CompanyEventType::EmissionTotal;
}

/// The enumerator's own name, "DividendBuyCount".
std::string_view NameOf(CompanyEventType type);

/// Tells the task generator that the player did something with a company.
struct CompanyEvent {
    CompanyEventType type;
    int companyID;
};
