/*
 * Drives the tutorial by one number, the current step, which is stored in the preferences and used
 * as an index into the script's table of functions. Init() resumes at the stored step, and from
 * there NextStep() advances and hands over to SetStep(), which saves, locks the HUD and calls the
 * step's function. SetStep() also runs on a change of language, so a step's function has to bear
 * being called again while its waits are still pending. Complete() leaves this loop without
 * calling a step.
 */
#include "tutorial/Tutorial.h"

#include "base/Log.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"
#include "localization/LocalizationService.h"
#include "localization/presentation/LocalizedTextView.h"
#include "platform/Preferences.h"
#include "screens/common/PopupController.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/debug/EditorDebugSettings.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "tutorial/mask/TutorialMask.h"
#include "tutorial/script/Script.h"

Tutorial::Tutorial() = default;
Tutorial::~Tutorial() = default;

bool Tutorial::InProgress() const
{
    // The mere presence of the legacy key, whatever its value, counts as a finished tutorial.
    return !EditorDebugSettings::IsTutorialDisabledInEditor() && step < StepCount && !Prefs().HasKey(LegacyKey);
}

bool Tutorial::CanShowDynamicAdOffers() const
{
    // The bound here is CompletionStep, not the StepCount that InProgress() uses, so the two
    // methods need not be each other's opposite.
    return EditorDebugSettings::IsTutorialDisabledInEditor() || step >= CompletionStep || Prefs().HasKey(LegacyKey);
}

void Tutorial::Awake()
{
    // While the level loads, the gates are asked already, and nothing may be opened.
    LoadStep();
    if (InProgress() && !StoreScreenshotRuntimeMode::IsActive())
        ResetButtonsToInit(false);
}

void Tutorial::Init()
{
    // A step of 0 may just mean that nothing has been loaded yet. If 0 was really stored, reading
    // it again changes nothing.
    if (step == 0)
        LoadStep();
    if (!InProgress())
        return;
    InitSteps();
    Log::Info("Tutorial steps count: " + std::to_string(steps.size()));
    _mask->Init();
    // The designed alignments must be read before SetStep() runs, because AlignPanelTexts()
    // overwrites them on the text objects for right-to-left languages.
    panelBottomDescriptionAlignment = _panelBottomDescription->GetHorizontalAlignment();
    panelTopDescriptionAlignment = _panelTopDescription->GetHorizontalAlignment();
    Subscribe();
    StartMentorTween();
    SetStep();
}

void Tutorial::InitSteps()
{
    stage = std::make_unique<Stage>(*this);
    steps = Script::AllSteps();
}

void Tutorial::SetStep()
{
    if (EditorDebugSettings::IsTutorialDisabledInEditor())
        return;
    // Saving comes first, so that a game closed during the step resumes at this step and not at
    // the one before. With a StepCount of 59, steps 0 to 58 have a function; 59 is stored and then
    // returns here, with nothing locked.
    SaveStep(step);
    if (step >= StepCount)
        return;
    AlignPanelTexts();
    // Every step starts from the same locked state, whatever the former one had opened, so its
    // function has to unlock what it needs.
    ResetButtonsToInit(false);
    steps.at(step)(*stage);
}

void Tutorial::NextStep()
{
    // Has to come before SetStep(): a handle that is still set would make the next step's Delay(),
    // Poll() or Perform() do nothing.
    StopWaiting();
    // Reports the step that has just ended, so it must stay ahead of the increment.
    if (GameplayAnalytics::current)
        GameplayAnalytics::current->Quest("tutorial", "tutorial_step_complete", std::to_string(step), {}, std::nullopt);
    ++step;
    SetStep();
}

void Tutorial::Complete()
{
    step = CompletionStep;
    SaveStep(step);
    ResetButtonsToInit(true);
}

void Tutorial::SaveStep(int stepNum)
{
    Prefs().SetInt(StepKey, stepNum);
    // Without a Logic, just the step number is written.
    if (Logic::instance)
        Logic::instance->SaveProgress();
}

void Tutorial::LoadStep()
{
    // A missing or negative number becomes step 0, which keeps the index into the table valid at
    // its lower end.
    step = std::max(Prefs().GetInt(StepKey), 0);
}

void Tutorial::ClearSavedData()
{
    for (const char* key : {LegacyKey, SavedValueKey, StepKey})
        Prefs().DeleteKey(key);
}

void Tutorial::ResetButtonsToInit(bool toInit)
{
    // The first group of buttons disappears while locked; the share and parameter buttons stay
    // visible but can't be pressed. The blocker goes the opposite way: it is on while the rest is
    // off.
    SetFooterButtonsVisible(toInit);
    for (const Ref<Button>& button : {_allCompanies, _mapView, _shop, _gold, _platina, _money, _companyAuto,
             _companyIssue, _companyHolding, _companyClose, _levelMission})
        button->GetObject().SetActive(toInit);
    for (const Ref<Button>& button : {_buyVotingShares, _sellVotingShares, _companyParam1, _companyParam2})
        button->SetInteractable(toInit);
    _moneyPerTick->SetActive(toInit);
    _switchCompany->SetActive(toInit);
    _screenBlocker->SetActive(!toInit);
    _canByuVotingShares = _canSellVotingShares = toInit;
}

void Tutorial::SetFooterButtonsVisible(bool isVisible)
{
    // The panel itself stays on and its group of buttons is switched. If there is no such child,
    // the last line switches the whole panel instead.
    _footerPanel->SetActive(true);
    GameObject* buttons = _footerPanel->FindChild("ButtonsGroup");
    (buttons ? *buttons : *_footerPanel).SetActive(isVisible);
}

void Tutorial::ClosePopups()
{
    for (PopupController* popup : World::Current().GetSceneRoot().GetAllInChildren<PopupController>())
        popup->CloseClick();
}

void Tutorial::AddTutorialMoney(float value)
{
    // Adds to the value in memory and stores the sum: 30 and then 20 leave 50 in the preferences.
    // An amount from an earlier session is part of the sum only once LoadTutorialSavedValue() has
    // read it.
    _savedValue += value;
    Prefs().SetFloat(SavedValueKey, _savedValue);
}

void Tutorial::ResetTutorialSavedValue()
{
    Prefs().DeleteKey(SavedValueKey);
    _savedValue = 0;
}

void Tutorial::LoadTutorialSavedValue()
{
    _savedValue = Prefs().GetFloat(SavedValueKey);
}

void Tutorial::Subscribe()
{
    // Both publishers are kept in members, so that ReleaseSubscriptions() removes the handlers
    // from the same objects, even if the global instances have changed by then.
    localizationService = LocalizationService::Instance();
    localizationService->OnChangeLocalization.Add(*this, &Tutorial::SetStep);
    tutorialLogic = Logic::instance;
    tutorialLogic->tutorialAddMoney.Add(*this, &Tutorial::AddTutorialMoney);
}

void Tutorial::ReleaseSubscriptions()
{
    // The exchange empties the member first, so a second call, such as the one from OnDestroy(),
    // finds nothing left to remove.
    if (const auto service = std::exchange(localizationService, nullptr))
        service->OnChangeLocalization.Remove(*this, &Tutorial::SetStep);
    if (const auto logic = std::exchange(tutorialLogic, nullptr))
        logic->tutorialAddMoney.Remove(*this, &Tutorial::AddTutorialMoney);
}

void Tutorial::StartMentorTween()
{
    const Shake sway{.duration = 15, .strength = MentorSway, .vibrato = 2, .randomness = 90, .fadeOut = false};
    Tweens::ShakeRotation(_mentor->GetTransform(), sway).SetLoops(Tween::Forever);
    mentorTweenStarted = true;
}

void Tutorial::StopMentorTween()
{
    // The sway loops forever and ends only by being killed. The flag makes repeated calls
    // harmless, and the mentor is checked because it may be gone before this component.
    if (std::exchange(mentorTweenStarted, false) && _mentor)
        Tweens::Kill(_mentor->GetTransform());
}

void Tutorial::OnDestroy()
{
    // The typing tween presents text through this object, so it is stopped before the texts are
    // released.
    typing.Kill();
    LocalizedTextView::Release({_panelBottomDescription, _panelBottomWhole, _panelTopDescription, _tutorialButtonText});
    ReleaseSubscriptions();
    StopMentorTween();
}
