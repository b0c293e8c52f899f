/*
 * Lets the player go through partners for one company, which are single companies or whole
 * holdings, and create, join or disband a holding. SetData reads the iterator's current candidate
 * into a few flags and a list, and the cards, prices, labels and checks all work from these.
 * Moving to another candidate closes the window and has GUIManager show it again with the moved
 * iterator. A confirmed change goes to Logic, and the window then gives way to the company's own.
 */
#include "screens/holding/HoldingTreeWindow.h"

#include "engine/input/Input.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "screens/holding/HoldingCompanyView.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/holdings/Holding.h"
#include "simulation/sound/AudioManager.h"

#include <fmt/core.h>

namespace {

// Groups the texts and the closing announcement of one kind of change, so that status, button and
// message agree.
struct HoldingAction {
    const char* statusKey;
    const char* buttonKey;
    WarningType announcement;
};

constexpr HoldingAction Create{"holding_status_create", "holding_button_create", WarningType::Holding_new};
constexpr HoldingAction Include{"holding_status_include", "holding_button_include", WarningType::Holding_update};
constexpr HoldingAction Disband{"holding_status_part", "holding_button_delete", WarningType::Holding_delete};

// Membership is tested first, since a company inside the shown holding also has isHolding set and
// would otherwise be offered to join it.
const HoldingAction& ActionOf(bool isHolding, bool companyInHolding)
{
    return companyInHolding ? Disband : isHolding ? Include : Create;
}

// Adds level to level by type, without a cap. A type that the sum lacks is added on the way.
void AddLevels(ParameterMap& sum, const Company& company)
{
    for (const CompanyParameter& own : company.GetParameters())
        sum.FindOrAdd(own.type).level += own.level;
}

} // namespace

void HoldingTreeWindow::SetData(Company& company, HoldingIterator candidates)
{
    mainCompany = company;
    iterator = std::move(candidates);
    // Must come before the rest, which depends on the flags and the list that it sets.
    ReadCandidate();
    BuildCards();
    ShowCount();

    noCompaniesText->SetActive(noCompanies);
    otherCompaniesParent->SetActive(!noCompanies);
    confirmButton->GetObject().SetActive(!noCompanies);
    // There is nothing to browse when the company already belongs to the shown holding or when no
    // further candidate exists.
    changeCompanyButtons->SetActive(!companyInHolding && iterator.HasNext());
    holdingFullText->SetActive(!holdingNotFull);
    UpdateButtonMoney();
    UpdateButtonPlatina();
    SetLabels();

    Subscribe();
    CloseEvent = {*this, &HoldingTreeWindow::HandleClose};
}

void HoldingTreeWindow::ClearData()
{
    mainCompanyParent->DestroyChildren();
    otherCompaniesParent->DestroyChildren();
}

void HoldingTreeWindow::SetLabels()
{
    const HoldingAction& action = ActionOf(isHolding, companyInHolding);
    Present(statusText, "statusText", action.statusKey);
    Present(confirmButtonText, "confirmButtonText", action.buttonKey);
    confirmButtonText->color = companyInHolding ? failColor : successColor;

    // Both sides of this return are void; it merely ends the method after the ordinary hint.
    if (hasStake)
        return Present(warningText, "warningText", "hint_holding");
    PresentWithValue(
        warningText, this, "warningText", "warning_no_controlling_stake", mainCompany->GetControllingStakeAmount());
}

// Runs on opening and on every change of money. The cost is stored because FindRefusal checks that
// same figure on confirming.
void HoldingTreeWindow::UpdateButtonMoney()
{
    moneyCost = Logic::instance->GetUpdateHoldingMoneyCost(*mainCompany, othersList);
    ShowMoney(*moneyCostText, moneyCost);
    moneyCostText->color = Logic::instance->HasMoney(moneyCost) ? successColor : failColor;
}

void HoldingTreeWindow::UpdateButtonPlatina()
{
    platinaCost = Logic::instance->GetUpdateHoldingPlatinaCost(*mainCompany, othersList);
    platinaCostText->SetText(std::to_string(platinaCost));
    platinaCostText->color = Logic::instance->HasPlatina(platinaCost) ? successColor : failColor;
    // A change that costs no platina hides the price instead of showing a zero.
    platinaPrice->SetActive(platinaCost > 0);
}

// A refusal ends the click with its warning. Disbanding asks the player first and runs from the
// confirmation; creating and joining run at once, with a sound if they succeed.
void HoldingTreeWindow::ConfirmClick()
{
    GUIManager& gui = *GUIManager::instance;
    const std::optional<WarningType> refusal = FindRefusal();
    if (refusal == WarningType::NoStakeName)
        gui.ShowWarningPopup(*refusal, noStakeCompanyName);
    else if (refusal)
        gui.ShowWarningPopup(*refusal);
    else if (companyInHolding)
        gui.ShowConfirmPopup("confirm_holding_delete", Disband.buttonKey, {*this, [this] { TryUpdateHolding(); }});
    else if (TryUpdateHolding())
        AudioManager::PlaySound("upgrade");
}

void HoldingTreeWindow::ShowNextHolding()
{
    ShowCandidate(&HoldingIterator::Next);
}

void HoldingTreeWindow::ShowPreviousHolding()
{
    ShowCandidate(&HoldingIterator::Previous);
}

void HoldingTreeWindow::CloseAndShowCompany()
{
    SwitchToCompany(*mainCompany);
}

// Skips the main company in the list and adds it once at the end, so it counts once whether or not
// the list contains it. Own level 2 with partners at 3 and 1 gives 6.
ParameterMap HoldingTreeWindow::GetSumParameters(const Company& mainCompany, const Companies& companies)
{
    ParameterMap sum;
    for (const Ref<Company>& company : companies) {
        if (company != &mainCompany)
            AddLevels(sum, *company);
    }
    AddLevels(sum, mainCompany);
    return sum;
}

void HoldingTreeWindow::Update()
{
    // The tutorial talks about the first candidate, and pays for that one.
    if (IsOpen() && Logic::instance->IsTutorialActive())
        return;
    if (IsOpen() && Input::GetKeyDown(Key::Right))
        ShowNextHolding();
    if (IsOpen() && Input::GetKeyDown(Key::Left))
        ShowPreviousHolding();
}

void HoldingTreeWindow::OnDestroy()
{
    LocalizedTextView::Release({statusText, confirmButtonText, warningText});
    Unsubscribe();
}

// Turns the candidate into state. A holding yields its companies, a single company yields a list
// of one, and no candidate yields an empty list.
void HoldingTreeWindow::ReadCandidate()
{
    const std::optional<HoldingIteratorItem> item = iterator.Get();
    noCompanies = !item;
    isHolding = item && item->isHolding;
    const Ref<Holding> holding = isHolding ? Logic::instance->GetHolding(item->id) : nullptr;
    othersList = isHolding ? holding->GetCompanies()
        : item             ? Companies{Logic::instance->GetCompany(item->id)}
                           : Companies{};
    // The isHolding test matters: for a single candidate `holding` is null, and a main company
    // without a holding would compare equal to it.
    companyInHolding = isHolding && mainCompany->GetHolding() == holding;
    // A pair has no holding yet, so there is none that could be full.
    holdingNotFull = !isHolding || holding->CanAddToHolding();

    hasStake = true;
    noStakeCompanyName.clear();
    CheckStake(*mainCompany);
    for (const Ref<Company>& other : othersList) {
        if (other != mainCompany)
            CheckStake(*other);
    }
}

// A later failure overwrites the name, so the warning names the last company found without a
// stake. The main company is checked first and is named if all the others pass.
void HoldingTreeWindow::CheckStake(const Company& company)
{
    if (!company.HasControllingStake()) {
        hasStake = false;
        noStakeCompanyName = company.companyName;
    }
}

void HoldingTreeWindow::BuildCards()
{
    ClearData();
    // Without a partner there is nothing to pool, so the company is compared with its own actual
    // parameters.
    const ParameterMap pooled =
        noCompanies ? mainCompany->GetActualParameters() : GetSumParameters(*mainCompany, othersList);
    viewPrefab.Instantiate(*mainCompanyParent).SetData(*mainCompany, pooled, false);
    for (const Ref<Company>& other : othersList) {
        // The main company already has its card in the other parent.
        if (other == mainCompany)
            continue;
        HoldingCompanyView& card = viewPrefab.Instantiate(*otherCompaniesParent);
        card.SetData(*other, pooled, false);
        // The reference is copied into the handler, because the loop variable no longer exists
        // when the click comes.
        card.showCompanyButton->onClick.Add(*this, [this, other] { SwitchToCompany(*other); });
    }
}

void HoldingTreeWindow::ShowCount()
{
    // A pair counts as 2, the main company and its candidate. A holding counts its present
    // members, so 3 with a limit of 5 reads "3/5" and fills 0.6.
    const int count = isHolding ? static_cast<int>(othersList.size()) : noCompanies ? 0 : 2;
    const int limit = Logic::instance->GetHoldingLimit();
    numCompaniesText->SetText(fmt::format("{}/{}", count, limit));
    numCompaniesFill->fillAmount = static_cast<float>(count) / limit;
}

void HoldingTreeWindow::Subscribe()
{
    // Makes a repeated SetData replace the handlers instead of doubling them.
    Unsubscribe();
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &HoldingTreeWindow::SetLabels);
    Logic::instance->ChangeMoneyEvent.Add(*this, &HoldingTreeWindow::UpdateButtonMoney);
    Logic::instance->ChangePlatinaEvent.Add(*this, &HoldingTreeWindow::UpdateButtonPlatina);
}

// Either service may already be gone when the window is destroyed, so each is checked before use.
void HoldingTreeWindow::Unsubscribe()
{
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.RemoveAll(*this);
    if (Logic::instance) {
        Logic::instance->ChangeMoneyEvent.RemoveAll(*this);
        Logic::instance->ChangePlatinaEvent.RemoveAll(*this);
    }
}

// Leaves the iterator alone, because ShowCandidate still moves it and passes it on after closing
// the window.
void HoldingTreeWindow::HandleClose()
{
    Unsubscribe();
    othersList.clear();
}

void HoldingTreeWindow::Present(
    const Ref<Graphic>& renderer, std::string_view fieldName, std::string_view localizationKey)
{
    LocalizedTextView::Present(renderer, this, fieldName, Translate(localizationKey));
}

// The order decides which warning wins when several apply: money, platina, stake, then room. A
// full holding does not stop its own member from disbanding it.
std::optional<WarningType> HoldingTreeWindow::FindRefusal() const
{
    if (!Logic::instance->HasMoney(moneyCost))
        return WarningType::Money;
    if (!Logic::instance->HasPlatina(platinaCost))
        return WarningType::Platina;
    if (!hasStake)
        return WarningType::NoStakeName;
    if (!holdingNotFull && !companyInHolding)
        return WarningType::Holding_full;
    return std::nullopt;
}

// Success is judged by whether the company's holding has changed, since the call's result is not
// used. Creating and joining give it a new one, and disbanding takes it away.
bool HoldingTreeWindow::TryUpdateHolding()
{
    const Holding* const before = mainCompany->GetHolding().Get();
    // The value is present here, because the confirm button is hidden when there is no candidate.
    Logic::instance->UpdateHolding(mainCompany->GetID(), iterator.Get().value());
    if (mainCompany->GetHolding() == before) {
        UpdateButtonMoney();
        GUIManager::instance->ShowWarningPopup(WarningType::Money);
        return false;
    }
    CloseAndShowCompany();
    // The flags still describe the state before the change, so they name the action just carried
    // out. The message follows the switch of windows, so that it is not closed along with this
    // one.
    GUIManager::instance->ShowWarningPopup(ActionOf(isHolding, companyInHolding).announcement);
    return true;
}

// Takes the direction as a pointer to one of the iterator's two moves. The move must come before
// ShowHolding, which would otherwise present the same candidate again.
void HoldingTreeWindow::ShowCandidate(void (HoldingIterator::*move)())
{
    AudioManager::PlaySound("switch");
    CloseWindow();
    (iterator.*move)();
    GUIManager::instance->ShowHolding(iterator.mainCompanyID, iterator);
}

void HoldingTreeWindow::SwitchToCompany(Company& company)
{
    CloseWindow();
    GUIManager::instance->ShowCompanyWindow(company);
}
