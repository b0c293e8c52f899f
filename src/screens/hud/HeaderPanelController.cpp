/*
 * Copies the wallet's amounts and the income rate into the labels when the game logic raises its
 * events. Init attaches the handlers and keeps the logic and the language service as owners, so
 * that UnSubscribe detaches from the same two objects. Without a logic owner, the setters that
 * read from it do nothing. The label and the readiness check share one format string and one way
 * of writing money, which keeps them comparable.
 */
#include "screens/hud/HeaderPanelController.h"

#include "base/format/MyUtilits.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/formatting/LocalizedTextFormatter.h"
#include "localization/presentation/LocalizedTextView.h"
#include "simulation/Logic.h"
#include "simulation/StoreScreenshotRuntimeMode.h"

namespace {

constexpr float RollSeconds = 0.1f;

LocalizedTextSegment MoneySegment(float money)
{
    return LocalizedTextSegment::LeftToRight(MyUtilits::FormatMoney(money, true));
}

} // namespace

void HeaderPanelController::Init()
{
    // Dropping the old handlers first keeps a repeated call from registering them twice.
    UnSubscribe();
    logicOwner = Logic::instance;
    if (!logicOwner)
        return;
    logicOwner->ChangeMoneyEvent.Add(*this, &HeaderPanelController::SetMoney);
    logicOwner->ChangeGoldEvent.Add(*this, &HeaderPanelController::SetGold);
    logicOwner->ChangePlatinaEvent.Add(*this, &HeaderPanelController::SetPlatina);
    logicOwner->TickEvent.Add(*this, &HeaderPanelController::SetMoneyPerTick);
    localizationOwner = LocalizationService::Instance();
    // The income text is the one with translated words, so it is the one to redo when the language
    // changes.
    localizationOwner->OnChangeLocalization.Add(*this, &HeaderPanelController::SetMoneyPerTick);
}

void HeaderPanelController::UnSubscribe()
{
    // The owner is cleared as it is read, so a second call finds null and removes nothing.
    if (const Ref<Logic> logic = std::exchange(logicOwner, nullptr)) {
        logic->ChangeMoneyEvent.Remove(*this, &HeaderPanelController::SetMoney);
        logic->ChangeGoldEvent.Remove(*this, &HeaderPanelController::SetGold);
        logic->ChangePlatinaEvent.Remove(*this, &HeaderPanelController::SetPlatina);
        logic->TickEvent.Remove(*this, &HeaderPanelController::SetMoneyPerTick);
    }
    if (const Ref<LocalizationService> service = std::exchange(localizationOwner, nullptr))
        service->OnChangeLocalization.Remove(*this, &HeaderPanelController::SetMoneyPerTick);
}

void HeaderPanelController::SetMoney()
{
    if (!logicOwner)
        return;
    const std::string text = MyUtilits::FormatMoney(logicOwner->GetMoney(), true);
    // A roll still running would go on writing its older amount over the new one. If it is cut off
    // halfway, the label differs from the text, and a fresh roll starts below.
    Tweens::Kill(*moneyLabel);
    if (StoreScreenshotRuntimeMode::IsActive())
        moneyLabel->SetText(text);
    else if (moneyLabel->GetText() != text)
        Tweens::Type(*moneyLabel, text, RollSeconds, Scramble::Numerals);
}

void HeaderPanelController::SetGold()
{
    if (logicOwner)
        goldText->SetText(std::to_string(logicOwner->GetGold()));
}

void HeaderPanelController::SetPlatina()
{
    if (logicOwner)
        platinaText->SetText(std::to_string(logicOwner->GetPlatina()));
}

void HeaderPanelController::SetMoneyPerTick()
{
    // Income per tick times ticks per minute: 5 a tick, with a tick every 10 seconds, gives 5 * 60
    // / 10 = 30.
    if (logicOwner)
        SetIncomePerMinute(logicOwner->GetTotalPlayerIncomePerTick() * 60 / logicOwner->trendTimerMax);
}

void HeaderPanelController::SetIncomePerMinute(float incomePerMinute)
{
    const auto status =
        LocalizedTextPresenter::FormatAndPresent(moneyPerTickText, LocalizationService::Instance()->Localization(),
            GetIncomePerMinuteFormat(), LocalizedTextDirectionPolicy::Locale, {MoneySegment(incomePerMinute)});
    LocalizedTextView::LogFailure(status, this, "income per minute");
}

std::string HeaderPanelController::GetIncomePerMinuteFormat()
{
    std::string format;
    // Puts a space on both sides of each slash, so "a/b" becomes "a / b". Going byte by byte is
    // fine for UTF-8, where no part of a longer character equals a slash.
    for (const char c : Translate("average_min_value"))
        format += c == '/' ? " / " : std::string(1, c);
    return format;
}

std::string HeaderPanelController::FormatIncomePerMinute(float incomePerMinute)
{
    const LogicalTextDirection direction = LocalizedTextDirectionResolver::Resolve(
        LocalizationService::Instance()->Localization(), LocalizedTextDirectionPolicy::Locale);
    return LocalizedTextFormatter::Format(direction, GetIncomePerMinuteFormat(), {MoneySegment(incomePerMinute)});
}

bool HeaderPanelController::IsIncomePerMinuteReady(float incomePerMinute) const
{
    // Formats the amount afresh in the current language, so the label must match in wording as
    // well as in number.
    return moneyPerTickText && moneyPerTickText->GetText() == FormatIncomePerMinute(incomePerMinute);
}

void HeaderPanelController::OnDestroy()
{
    UnSubscribe();
    LocalizedTextPresenter::Release(moneyPerTickText);
}
