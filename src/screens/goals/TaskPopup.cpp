/*
 * Shows the current game task with its company, progress and reward, and handles the claim.
 * SetData reads the task from Logic and fills the parts before it shows the popup; the click
 * handlers read the task from Logic again. A watched video merely raises adsWatched, and the
 * doubling itself waits until the claim is paid. That payment is handed to the task button, which
 * runs it after its shrinking animation.
 */
#include "screens/goals/TaskPopup.h"

#include "base/Random.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/common/RewardedButton.h"
#include "screens/goals/TaskButton.h"
#include "screens/notices/CurrItem.h"
#include "services/ads/AdsManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/RewardedAds.h"
#include "simulation/sound/AudioManager.h"

#include <fmt/core.h>

using Localization::LocalizationService;

namespace {

constexpr int NoteCount = 5;

/// Empty for the classes of actions, which are no tasks.
std::string DescribeTask(CompanyEventType type)
{
    using enum CompanyEventType;
    switch (type) {
    case DividendBuyCount: return Translate("event_dividend_buy_count");
    case DividendBuyCompany: return Translate("event_dividend_buy_company");
    case DividendBuyTotal: return Translate("event_dividend_buy_total");
    case VotingBuyCompany: return Translate("event_voting_buy_company");
    case VotingBuyTotal: return Translate("event_voting_buy_total");
    case AutomationCompany: return Translate("event_automation_company");
    case ParameterCount: return Translate("event_parameter_count");
    case ParameterCompany: return Translate("event_parameter_company");
    case ParameterTotal: return Translate("event_parameter_total");
    case MoneyCollect: return Translate("event_money_collect");
    case MoneyTick: return Translate("event_money_total");
    case EmissionCompany: return Translate("event_emission_company");
    case EmissionTotal: return Translate("event_emission_total");
    default: return {};
    }
}

} // namespace

void TaskPopup::SetData()
{
    // Clears the subscription of an earlier opening, so that SetLabels is not registered twice.
    // The close action below removes it when the popup closes.
    Unsubscribe();
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &TaskPopup::SetLabels);
    closeAction = {*this, &TaskPopup::Unsubscribe};
    const GameTask& task = Logic::instance->GetGameTask();
    if (!task.isActive())
        return;

    ShowCompany(task);
    ShowProgress(task);
    // Without this reset, a video watched for an earlier task would double the reward of this one.
    adsWatched = 0;
    BindRewardedButton(*adsBonusButton, AdsManager::TaskPlacement);
    SetCurr(task.rewardCurrency, task.reward);
    // Drawn once per opening and before SetLabels uses it. A change of language then translates
    // the same note instead of picking another.
    messageID = Random::Effects().Range(0, NoteCount);
    SetLabels();
    Show();
}

void TaskPopup::ShowCompany(const GameTask& task)
{
    const Ref<Company> company = Logic::instance->GetCompany(task.companyID);
    companyLine->SetActive(static_cast<bool>(company));
    toCompanyButton->SetActive(static_cast<bool>(company));
    // The line and the button have been switched off by now, and there is no logo or name to read.
    if (!company)
        return;
    companyLogo->sprite = company->logo;
    companyName->SetText(company->companyName);
}

void TaskPopup::ShowProgress(const GameTask& task)
{
    // The cast keeps the division from being done in integers: 3 of 10 gives 0.3, not 0. A
    // complete task gets a full bar without dividing.
    progressFill->fillAmount = task.isComplete() ? 1 : static_cast<float>(task.count) / task.needCount;
    progressText->SetText(fmt::format("{} / {}", task.count, task.needCount));
    adsBonusButton->GetObject().SetActive(task.isComplete());
    getRewardButton->SetActive(task.isComplete());
}

void TaskPopup::SetCurr(Curr currency, float amount)
{
    // Any currency other than platina and gold falls back to the money icon.
    const Sprite& icon = currency == Curr::Platina ? platina : currency == Curr::Gold ? gold : money;
    // The fraction is cut off for display, so 12.8 appears as 12; the task's own reward keeps it.
    currItem->SetData(std::trunc(amount), currency, icon);
}

void TaskPopup::SetLabels()
{
    const GameTask& task = Logic::instance->GetGameTask();
    const std::string note = task.isComplete() ? "task_note_complete" : fmt::format("task_note_{}", messageID);
    LocalizedTextView::Present(
        description, this, "task description", Translate(note) + "\n\n<b>" + DescribeTask(task.type) + "</b>");
}

void TaskPopup::AdsClick()
{
    RewardedAds::current->ShowRewardedAd(AdsManager::TaskPlacement, {*this, &TaskPopup::DoubleReward});
}

// Changes what the player sees and leaves the task's reward alone. Hiding the button takes away
// the way to a second video.
void TaskPopup::DoubleReward()
{
    adsBonusButton->GetObject().SetActive(false);
    currItem->amountText->SetText(currItem->amountText->GetText() + " x2");
    ++adsWatched;
}

void TaskPopup::ToCompanyClick()
{
    AudioManager::PlaySound("click");
    const GameTask& task = Logic::instance->GetGameTask();
    const Ref<Company> company = Logic::instance->GetCompany(task.companyID);
    // The task may have ended, or may concern no company. The click then just closes the popup.
    if (!task.isActive() || !company) {
        CloseClick();
        return;
    }
    // Comes first, because hiding everything afterwards would take the company window away too.
    GUIManager::instance->ForceHideAll();
    GUIManager::instance->ShowCompanyWindow(*company);
}

// The payment runs later, when the task button has shrunk, and reads adsWatched only then. While
// it shrinks, the button ignores taps, so ShowTaskClick cannot reopen this popup and reset the
// count too early.
void TaskPopup::GetRewardClick()
{
    AudioManager::PlaySound("click");
    const auto pay = [this] {
        // Doubles once however many videos were counted, so 50 becomes 100. The new amount must be
        // in the task before FinishTask is called.
        if (adsWatched > 0)
            Logic::instance->GetGameTask().reward *= 2;
        Logic::instance->FinishTask();
    };
    taskButton->Hide({*this, pay});
    CloseClick();
}

void TaskPopup::Unsubscribe()
{
    // The service can be gone already when the popup is destroyed.
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &TaskPopup::SetLabels);
}

void TaskPopup::OnDestroy()
{
    Unsubscribe();
    LocalizedTextView::Release({description});
    PopupController::OnDestroy();
}
