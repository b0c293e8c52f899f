#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/TextOptions.h"
#include "engine/tween/Tween.h"
#include "localization/formatting/LocalizedTextSegment.h"
#include "simulation/ports/TutorialGates.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Button;
class Company;
class Image;
class Logic;
class Shine;
class SlicedFilledImage;
class Stage;
class TextGraphic;
class TutorialMask;

namespace Localization {
class LocalizationService;
}

/// Runs the script of the first session (see script/), a step at a time. There is no way to skip it, so no step may
/// strand the player: each is stored together with the game that it needs, and can be run again from its start.
class Tutorial : public Component, public TutorialGates {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static constexpr int StepCount = 59;
    /// How far the mentor sways about each axis, in degrees.
    static constexpr Vec3 MentorSway{0, 10, 5};
    static constexpr const char* SavedValueKey = "tutorial_saved_value";

    Ref<TutorialMask> _mask;
    /// Swallows every tap that is not meant for the panels.
    Ref<GameObject> _screenBlocker;
    /// The mentor's panel and the hint.
    Ref<GameObject> _panelBottom;
    Ref<GameObject> _panelTop;
    Ref<TextGraphic> _panelBottomDescription;
    /// Never drawn: the whole of the text that is being typed, which keeps the panel as tall as it will be.
    Ref<TextGraphic> _panelBottomWhole;
    Ref<TextGraphic> _panelTopDescription;
    Ref<GameObject> _cameraPanner;
    Ref<SlicedFilledImage> _topPanelProgressFill;
    Ref<GameObject> _topPanelProgress;
    Ref<Button> _tutorialButton;
    Ref<TextGraphic> _tutorialButtonText;
    Ref<Image> _mentor;
    Ref<Company> _firstCompany, _secondCompany;

    // The HUD.
    Ref<Button> _allCompanies, _mapView, _shop, _gold, _platina, _money;
    Ref<Button> _newEventButton, _popEventButton;
    Ref<GameObject> _footerPanel;
    Ref<GameObject> _moneyPerTick;

    // The company window, and what opens from it.
    Ref<Button> _companyHolding, _companyAuto, _companyIssue, _companyIssueSecond;
    Ref<Button> _popAuto, _popIssue, _popParams, _popParam, _popHolding;
    Ref<Button> _companyParam1, _companyParam2;
    Ref<Button> _getIncome, _buyVotingShares, _sellVotingShares, _buyDivShares, _companyClose;
    Ref<Button> _autoClose, _issueClose, _paramInfoClose, _paramBoostClose, _holdingClose;
    Ref<GameObject> _adsAuto, _adsParam;
    Ref<GameObject> _switchCompany;
    Ref<Button> _levelMission;

    /// Runs once when the target ends the step.
    Action _endStepActions;
    /// Whether the company window may enable these buttons.
    bool _canByuVotingShares = true;
    bool _canSellVotingShares = true;

    Tutorial();
    ~Tutorial() override;

    bool InProgress() const override;
    bool CanShowDynamicAdOffers() const override;
    bool CanBuyVotingShares() const override { return _canByuVotingShares; }
    bool CanSellVotingShares() const override { return _canSellVotingShares; }

    /// Resumes at the saved step. A finished tutorial does nothing.
    void Init() override;
    int GetStep() const { return step; }
    /// Stores the step and runs it from its start. What it already waits for is not doubled.
    void SetStep();
    void NextStep();
    /// Marks the tutorial as finished, and unlocks everything.
    void Complete();
    /// Stores the number, the level and the wallet together.
    void SaveStep(int stepNum);
    void LoadStep();
    static void ClearSavedData();
    void ReleaseSubscriptions();
    void StopMentorTween();

    /// Locks (false) or unlocks the HUD and the company window.
    void ResetButtonsToInit(bool toInit);
    void SetFooterButtonsVisible(bool isVisible);
    /// Closes every popup, also those that the facade leaves open.
    static void ClosePopups();

    // What a step waits for: TutorialWaits.cpp. A step has at most one of each; a second is ignored.
    /// Makes the button the target, whose click ends the step if the condition holds by then. So does a condition that
    /// holds while the button can no longer be pressed.
    void SetButton(Button& button, bool blockInput, Condition condition);
    void SetButton(Button& button, Condition condition) { SetButton(button, true, std::move(condition)); }
    void ButtonClickEvent();
    /// Turns the screen blocker off before the action.
    void Delay(float seconds, Action action);
    /// Asks at once, and then after each interval.
    void Poll(float interval, Condition condition, Action action);
    void Perform(Routine routine);

    // The money earned towards a goal.
    void AddTutorialMoney(float value);
    void ResetTutorialSavedValue();
    void LoadTutorialSavedValue();
    float GetSavedValue() const { return _savedValue; }

    // What it shows: TutorialPanels.cpp. Texts come translated.
    void ShowBottomPanel(
        float delay, const std::string& messageID, const std::optional<std::string>& buttonTextID, Action buttonAction);
    /// No text hides the panel.
    void ShowTopPanel(const std::optional<std::string>& messageID);
    void ShowTopPanel(const std::string& messageID, float progress);
    static std::string FormatTutorialValue(std::string_view localizationKey, LocalizedTextValue value);
    static void AnimateBuilding(GameObject* building);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitSteps();
    void Subscribe();
    void StartMentorTween();

    Routine RunDelay(float seconds, Action action);
    Routine RunPoll(float interval, Condition condition, Action action);
    Routine WatchTarget(bool blockInput);
    void EndTargetStep();
    void ReleaseTarget();
    void Restage();
    void StopWaiting();

    void AlignPanelTexts();
    void ShowPanelButton(float delay, const std::string& text, Action action);
    void TypeText(float delay, const std::string& text);
    void PresentDescription(std::string_view text);

    Ref<Button> _targetButton;
    Condition _targetButtonCondition;
    Ref<Shine> targetShine;
    RoutineHandle targetWatch;
    RoutineHandle pendingDelay;
    RoutineHandle pendingPoll;
    RoutineHandle performance;
    Tween typing;
    Ref<Localization::LocalizationService> localizationService;
    Ref<Logic> tutorialLogic;
    bool mentorTweenStarted = false;
    HorizontalAlignment panelBottomDescriptionAlignment = HorizontalAlignment::Left;
    HorizontalAlignment panelTopDescriptionAlignment = HorizontalAlignment::Left;
    std::unique_ptr<Stage> stage;
    std::vector<void (*)(Stage&)> steps;
    int step = 0;
    float _savedValue = 0;
};
