#pragma once

#include "engine/scene/Component.h"

#include <string>

class Logic;
class RichText;
class TextLabel;

namespace Localization {
class LocalizationService;
}

/// The top bar: the wallet's three currencies and the income per minute.
class HeaderPanelController : public Component {
public:
    Ref<TextLabel> moneyLabel;
    Ref<TextLabel> goldText;
    Ref<TextLabel> platinaText;
    Ref<RichText> moneyPerTickText;

    /// Follows the wallet, the economy tick and the language from their next events on. It may be called again.
    void Init();
    void UnSubscribe();

    /// Rolls the counter to the wallet's money.
    void SetMoney();
    void SetGold();
    void SetPlatina();
    void SetMoneyPerTick();
    void SetIncomePerMinute(float incomePerMinute);

    static std::string GetIncomePerMinuteFormat();
    static std::string FormatIncomePerMinute(float incomePerMinute);
    /// Whether the bar shows that income.
    bool IsIncomePerMinuteReady(float incomePerMinute) const;

private:
    void OnDestroy() override;

    Ref<Logic> logicOwner;
    Ref<Localization::LocalizationService> localizationOwner;
};
