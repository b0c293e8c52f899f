/*
 * Runs the trading window's life and its clicks. SetData() subscribes to the company, the wallet,
 * parameter upgrades and the language, and each of those events leads to a refresh that reads the
 * values anew. Clicks play a sound, then act on the company or hand over to GUIManager.
 * UnsetCompany() ends the subscriptions; closing, destruction and a change of company all go
 * through it. The event handlers and Update() tolerate a missing company, but trading and
 * collecting need one.
 */
#include "screens/company/CompanyWindow.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/LocalizationService.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/ads/AddDividendSharesAdsButton.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/company/CompanyWindowAnimator.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

namespace {

// The particles thrown for one collection, however much money it brings.
constexpr int CoinsPerCollection = 5;

/// The upright box around the rectangle in screen pixels, were its own scale 1.
Rect GetUnscaledScreenRect(const RectTransform& rect)
{
    const Vec2 min = rect.GetRect().Min();
    const Vec2 max = rect.GetRect().Max();
    // Starting from the opposite extremes lets the first corner replace both bounds.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        // Applies position and rotation by hand and leaves out the rectangle's own scale, then
        // lets the parent do the rest. At local position (100, 50), unrotated, the corner (-20,
        // 10) reaches the parent as (80, 60), even while the opening zoom still has the header at
        // scale 10. The parent must exist.
        const Vec2 point(
            rect.GetParent()->TransformPoint(rect.GetLocalPosition() + rect.GetLocalRotation() * Vec3(corner, 0)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

} // namespace

void CompanyWindow::SetData(Company& newCompany)
{
    // The company comes first: the offer and both refreshes read it, and the offer also reads the
    // logicOwner stored there.
    SetCompany(newCompany);
    OfferFreeShares();
    UpdateDataHard();
    UpdateData();
}

bool CompanyWindow::TryGetDetailCameraViewport(Rect& viewport) const
{
    // The early exits below thus leave the caller an empty rectangle, not an old one.
    viewport = {};
    const auto* animator = windowGO ? windowGO->Get<CompanyWindowAnimator>() : nullptr;
    if (!animator || !animator->header || !animator->header->GetParent())
        return false;
    // Brings the layout up to date before anything is measured.
    Canvas::ForceUpdate();
    const Rect frame = Canvas::GetPixelRect();
    if (frame.width <= 0 || frame.height <= 0)
        return false;

    const Rect header = GetUnscaledScreenRect(*animator->header);
    // Turns pixels into fractions of the canvas, cut off at its edges. On a frame 1000 wide
    // starting at 0, a header from -100 to 500 becomes 0 to 0.5. One wholly outside shrinks to
    // zero width or height, and the result is then false.
    const auto normalize = [&frame](
                               Vec2 point) { return glm::clamp((point - frame.Min()) / frame.Size(), 0.0f, 1.0f); };
    viewport = Rect::FromCorners(normalize(header.Min()), normalize(header.Max()));
    return viewport.width > 0 && viewport.height > 0;
}

void CompanyWindow::BuyVotingShareClick()
{
    Trade(&Company::BuyVotingShare);
}

void CompanyWindow::SellVotingShareClick()
{
    Trade(&Company::SellVotingShare);
}

void CompanyWindow::BuyDividendShare()
{
    Trade(&Company::BuyDividendShare);
}

void CompanyWindow::IncomeButtonClick()
{
    // The sound is chosen before CollectIncome(), after which HasIncome() may answer differently.
    AudioManager::PlaySound(company->HasIncome() ? "buysell" : "click");
    if (company->HasIncome()) {
        company->CollectIncome(false);
        moneyPS->Emit(CoinsPerCollection);
        UpdateData();
    }
    company->BoostIncomeTimer();
}

void CompanyWindow::AutoButtonCLick()
{
    AudioManager::PlaySound("click");
    GUIManager::instance->ShowAutoModePopup(*company, {*this, &CompanyWindow::UpdateData});
}

void CompanyWindow::ShowDoIssueVotingSharesButtonClick()
{
    AudioManager::PlaySound("click");
    GUIManager::instance->ShowDoIssueVotingSharesPopup(*company);
}

void CompanyWindow::ShowDividendSharesInfoPopupClick()
{
    AudioManager::PlaySound("click");
    GUIManager::instance->ShowDividendSharesInfoPopup(*company, {*this, &CompanyWindow::UpdateDataHard});
}

void CompanyWindow::ShowEventPopup()
{
    AudioManager::PlaySound("click");
    GUIManager::instance->ShowCompanyEventPopup(company.Get());
}

void CompanyWindow::ChangeChartCountClick()
{
    AudioManager::PlaySound("click");
    // Goes 3, 2, 1 and back to 3, so each click shortens the chart until it starts again at the
    // longest range.
    chartCount = chartCount == ShortestRange ? LongestRange : chartCount - 1;
    UpdateChart();
}

void CompanyWindow::ShowHolding()
{
    AudioManager::PlaySound("click");
    // Closing forgets the company.
    const int companyID = company->GetID();
    CloseWindow();
    GUIManager::instance->ShowHolding(companyID);
}

void CompanyWindow::NextCompanyClick()
{
    SwitchCompany(CompanyIterator::Next);
}

void CompanyWindow::PreviousCompanyClick()
{
    SwitchCompany(CompanyIterator::Previous);
}

bool CompanyWindow::TakesSwipe() const
{
    if (!CanSwitch() || Logic::instance->IsTutorialActive())
        return false;
    const Vec2 finger = Input::GetPointerPosition();
    const std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(finger);
    // Only the frontmost hit counts: a popup over the window lies outside windowGO and so refuses
    // the swipe, as does hitting nothing at all.
    return !hits.empty() && hits.front()->IsInside(*windowGO) && !EventSystem::FindClickReceiver(finger);
}

void CompanyWindow::Update()
{
    if (!company)
        return;
    // Polled every frame, as the refreshes leave this bar alone.
    playerIncomeFillImage->fillAmount = company->GetFillProgress();
    if ((Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::D)) && CanSwitch())
        NextCompanyClick();
    if ((Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::A)) && CanSwitch())
        PreviousCompanyClick();
}

void CompanyWindow::OnDestroy()
{
    LocalizedTextView::Release({playerIncomeButtonTitle, dividendSharesIncomeTimerText});
    UnsetCompany();
}

void CompanyWindow::SetCompany(Company& newCompany)
{
    // Without this, showing a second company would leave the first one's events refreshing the
    // window, and showing the same one twice would double its handlers.
    UnsetCompany();
    company = newCompany;
    company->UpdateCostEvent.Add(*this, &CompanyWindow::UpdateData);
    company->IncomeEvent.Add(*this, &CompanyWindow::UpdateData);
    // The owners are remembered, so UnsetCompany() removes the handlers from the very objects that
    // got them, even if the global instance has changed or gone by then. An owner that does not
    // exist yet is skipped.
    logicOwner = Logic::instance;
    if (logicOwner)
        logicOwner->ChangeMoneyEvent.Add(*this, &CompanyWindow::UpdateTradeButtons);
    guiOwner = GUIManager::instance;
    if (guiOwner)
        guiOwner->upgradeParameterEvent.Add(*this, &CompanyWindow::UpdateDataHard);
    if (LocalizationService::IsLive()) {
        localizationOwner = LocalizationService::Instance();
        localizationOwner->OnChangeLocalization.Add(*this, &CompanyWindow::UpdateLabels);
    }
    CloseEvent = {*this, &CompanyWindow::UnsetCompany};
}

void CompanyWindow::UnsetCompany()
{
    // Each exchange empties the field before the handlers are removed, so another call, such as
    // destruction after closing, finds nothing left to do.
    if (const auto owner = std::exchange(company, nullptr)) {
        owner->UpdateCostEvent.RemoveAll(*this);
        owner->IncomeEvent.RemoveAll(*this);
    }
    if (const auto owner = std::exchange(logicOwner, nullptr))
        owner->ChangeMoneyEvent.RemoveAll(*this);
    if (const auto owner = std::exchange(guiOwner, nullptr))
        owner->upgradeParameterEvent.RemoveAll(*this);
    if (const auto owner = std::exchange(localizationOwner, nullptr))
        owner->OnChangeLocalization.RemoveAll(*this);
}

void CompanyWindow::OfferFreeShares()
{
    // The callback reads the company when it runs, not when the offer is made, so the shares go to
    // the company on show at that moment.
    if (CanOfferFreeShares())
        freeSharesButton->UpdateButton({*this, [this] { AdsIntegration::instance->ShowAddDivSharesAds(*company); }});
}

bool CompanyWindow::CanOfferFreeShares() const
{
    return !logicOwner->IsTutorialActive() && company->HasDividendSharesToBuy(AdsIntegration::FreeDividendShares);
}

void CompanyWindow::Trade(void (Company::*trade)())
{
    // Takes the trade as a member pointer so that the three buttons share one path: sound, trade,
    // then a full refresh, which also disables a button that the trade has exhausted.
    AudioManager::PlaySound("buysell");
    std::invoke(trade, *company);
    UpdateData();
}

void CompanyWindow::SwitchCompany(CompanyIterator direction)
{
    AudioManager::PlaySound("switch");
    GUIManager::instance->LastShownMouseCLose();
    GUIManager::instance->ShowCompanyWindow(company->GetID(), direction);
}

bool CompanyWindow::CanSwitch() const
{
    // The object's own active flag decides, whatever the state of its parents.
    return IsOpen() && _switchCompanyGO->IsActiveSelf();
}
