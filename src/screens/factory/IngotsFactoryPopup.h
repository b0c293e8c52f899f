#pragma once

#include "screens/common/PopupController.h"
#include "simulation/factory/UpgradeBlock.h"

#include <string>

class Graphic;
class IngotsFactory;
class Logic;

/// The factory's control panel: it collects a batch, sells both upgrades, and follows the timers while it is open.
class IngotsFactoryPopup : public PopupController {
public:
    UpgradeBlock timerUpgradeBlock;
    /// The prestige upgrade. During its wait the boost button takes the place of the upgrade button.
    UpgradeBlock ingotsUpgradeBlock;
    Ref<Button> collectButton;
    Ref<TextGraphic> collectIngotsCountText;
    Ref<Graphic> collectRestTimeText;

    void SetDataAndShow();
    void UpdateData();
    /// Enables each upgrade and colours its price by what the wallet holds.
    void UpdateButtons();
    void UpdateLabels() override;
    void SetCollectRestTime(std::string value);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override;

private:
    void Init();
    void ConfigureDisabledButtonWarnings();
    static void ConfigureDisabledButtonWarning(Button& button, Callback<> action);
    static void ShowNotEnoughMoneyWarning();
    static void ShowCollectNotReadyWarning();

    void CollectClick();
    void UpgradeTimerClick();
    void UpgradePrestigeClick();

    void UpdateTimerBlock();
    void UpdatePrestigeBlock();
    bool IsPrestigeWaiting() const;

    void Subscribe();
    void Unsubscribe();
    void OneSecondIngotsEvent(float restSeconds, float duration);
    void FireIngotsEvent();
    void OneSecondPrestigeEvent(float restSeconds, float duration);
    void FirePrestigeEvent();

    void PresentCollectRestTime();
    void PresentBoostDuration();
    Ref<Graphic> GetBoostDurationText();

    Ref<IngotsFactory> ingotsFactory;
    Ref<IngotsFactory> subscribedFactory;
    Ref<Logic> subscribedLogic;
    bool isSubscribed = false;
    std::string collectRestTimeValue;
    Ref<Graphic> boostDurationText;
    bool isInited = false;
};
