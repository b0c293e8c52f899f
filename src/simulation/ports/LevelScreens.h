#pragma once

#include "base/Event.h"
#include "engine/math/Math.h"
#include "simulation/companies/CompanyEnums.h"
#include "simulation/ports/FlyType.h"
#include "simulation/ports/WarningType.h"
#include "simulation/ports/WidgetViews.h"

#include <string>

/// What the model and the services ask of a level's screens. They work without any.
class LevelScreens {
public:
    /// Set by the implementer when it wakes. It empties itself, and must stay set through the level's teardown.
    static inline Ref<LevelScreens> current;

    /// Raised after every parameter upgrade.
    Event<> upgradeParameterEvent;

    /// Builds the HUD, once the level's records are loaded.
    virtual void Init() = 0;

    // Each makes a widget from its template, among the level's world widgets. The caller then binds it.
    virtual Ref<CompanyView> CreateCompanyWidget() = 0;
    virtual Ref<StartupCompanyView> CreateStartupCompanyWidget() = 0;
    virtual Ref<UnlockAreaView> CreateUnlockAreaWidget() = 0;
    virtual Ref<IngotsFactoryView> CreateIngotsFactoryWidget() = 0;

    virtual void ShowCompanyWindow(int companyID, CompanyIterator direction) = 0;
    virtual void ShowIngotsFactoryPopup() = 0;
    virtual void ShowDailyBonus() = 0;
    virtual void ShowOfflineIncome() = 0;
    /// Marks the moment from which offline income counts.
    virtual void SaveTimerOnPause() = 0;

    virtual void ShowWarningPopup(WarningType type) = 0;
    virtual void ShowWarningPopup(WarningType type, const std::string& parameter) = 0;
    virtual void ShowFlyObject(FlyType type) = 0;
    /// No company hides the button.
    virtual void ShowCompanyNewEventButton(Company* company, bool foreverShow) = 0;
    virtual void ShowGameTaskButton() = 0;
    virtual void MarkGameTaskButton() = 0;
    virtual void UpdateLevelMissionButton() = 0;

    virtual Color GetNextHoldingColor() = 0;

    virtual void SetupView(int areaSize, Vec3 position) = 0;
    virtual void SetCameraFocus(GameObject& center) = 0;

protected:
    virtual ~LevelScreens() = default;
};
