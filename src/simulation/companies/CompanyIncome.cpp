/*
 * Runs a company's income timer and pays out what it earns. Update() counts frame time, a full
 * period adds to incomeAccumulation, and CollectIncome() moves that sum to the player. The
 * functions at the end work out period length and income from the parameters.
 */
#include "simulation/companies/Company.h"

#include "base/Log.h"
#include "base/time/Clock.h"
#include "simulation/Logic.h"
#include "simulation/parameters/Defaults.h"
#include "simulation/ports/WidgetViews.h"

namespace {

constexpr float SecondsPerTap = 0.5f;
constexpr float TutorialHeadStart = 0.8f;

} // namespace

void Company::Update()
{
    if (!Logic::instance || !Logic::instance->playState || !companyData || GetDividendShares() < 1)
        return;
    // Without automation, uncollected income stops the timer until it is collected.
    if (GetAutoMode() == AutoMode::Empty && incomeAccumulation != 0)
        return;
    incomeTimer += Clock::DeltaTime();
    if (incomeTimer <= actualEqShareIncomeTimerMax)
        return;
    // Guarded, or a failing listener would make the same period pay again in every frame.
    Log::Guard([this] { CompleteIncomePeriod(); });
    incomeTimer = 0;
    Bounce();
}

void Company::CompleteIncomePeriod()
{
    const float income = GetPlayerIncomeValue();
    incomeAccumulation += income;
    const bool collectsItself = GetAutoMode() == AutoMode::Income;
    // Runs after the sum has grown, so this period's income is paid too. In Work mode the sum
    // keeps growing from period to period.
    if (collectsItself)
        CollectIncome(true);
    if (widget)
        widget->SetIncome(income, incomeAccumulation, !collectsItself);
    IncomeEvent.Raise();
}

void Company::CollectIncome(bool /*autoCollect*/)
{
    // Emptied before the payment, so the same income cannot be paid out twice.
    const float income = std::exchange(incomeAccumulation, 0.0f);
    Logic::instance->AddMoney(income);
    Logic::instance->AddTotalMoneyIncome(income);
    if (widget)
        widget->SetIncome(0, 0, false);
}

void Company::BoostIncomeTimer()
{
    incomeTimer += SecondsPerTap;
}

void Company::SetTutorialIncomeTimer()
{
    if (incomeAccumulation == 0 && incomeTimer < actualEqShareIncomeTimerMax)
        incomeTimer = TutorialHeadStart * actualEqShareIncomeTimerMax;
}

float Company::GetFillProgress() const
{
    if (!companyData || GetDividendShares() == 0)
        return 0;
    const float progress = incomeTimer / actualEqShareIncomeTimerMax;
    // A timer at exactly 0 shows a full bar, as it does while a finished period waits for
    // collection.
    return progress == 0 ? 1 : progress;
}

float Company::GetIncomeTimer() const
{
    // Seconds: quarter index 1 and three parameters give 2 + 10 + 8 = 20.
    return static_cast<float>(2 * GetQuarterIndex() + 10 + 4 * (GetParameters().Count() - 1));
}

float Company::GetFinalIncomeTimer() const
{
    // A speed sum of 0.5 shortens 20 seconds to about 13.3.
    return GetIncomeTimer() / (1 + GetParameterValue(ParameterClass::Speed));
}

float Company::GetTotalDividendShareIncome() const
{
    return (1 + GetParameterValue(ParameterClass::Income)) * GetBaseDividendShareIncome();
}

// Each parameter of the class adds its level as a fraction of its maximum: 2 of 4 and 1 of 4 make
// 0.75.
float Company::GetParameterValue(ParameterClass pClass) const
{
    float sum = 0;
    for (const CompanyParameter& parameter : actualParameters) {
        if (Defaults::instance->GetClass(parameter.type) == pClass)
            sum += static_cast<float>(parameter.level) / static_cast<float>(parameter.maxLevel);
    }
    return sum;
}

float Company::GetPlayerIncomeValue() const
{
    return Logic::instance->GetIncomeMultiplier() * actualEqShareIncomeValue * static_cast<float>(GetDividendShares());
}
