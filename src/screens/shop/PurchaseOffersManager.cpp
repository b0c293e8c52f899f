/*
 * Chooses an offer after a delay, shows it, and ends it on payment or expiry. RunOffer counts the
 * start and picks the offer, Update watches the end time, and the store's events lead to
 * PurchaseEvent. The counter, the start time and the done marks are kept in the preferences, so an
 * offer's time runs on between sessions.
 */
#include "screens/shop/PurchaseOffersManager.h"

#include "base/Numbers.h"
#include "base/time/Clock.h"
#include "platform/Preferences.h"
#include "screens/GUIManager.h"
#include "screens/shop/OfferButton.h"
#include "screens/shop/PurchaseOfferPopup.h"
#include "screens/shop/PurchasePopup.h"
#include "services/store/Purchaser.h"
#include "simulation/Logic.h"
#include "simulation/records/RecordStore.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view StartCounterKey = "app_start_counter";
constexpr std::string_view StartTimeKey = "offer_start_time";
constexpr float SecondsToCountStart = 60;
// Expiry is acted on up to about five seconds late, but IsOfferAvailable compares the exact time
// and refuses the offer at once.
constexpr float ExpiryCheckSeconds = 5;
constexpr int SecondOfferStart = 4;
constexpr int FirstOfferHours = 24;
constexpr int SecondOfferHours = 8;

} // namespace

void PurchaseOffersManager::ShowOffer()
{
    // Also covers the case that no offer was chosen, as an empty id is never available.
    if (!IsOfferAvailable(currentOffer))
        return;
    if (const MyPurchase* purchase = Purchaser::instance->GetPurchaseObject(currentOffer)) {
        purchaseOfferPopup->SetDataAndShow(*purchase);
        offerButton->Show();
    }
}

void PurchaseOffersManager::HideOffer()
{
    // An offer usually ends while its popup is closed, and closing that again would sound as if the player tapped.
    if (purchaseOfferPopup->IsOpen())
        purchaseOfferPopup->CloseClick();
    offerButton->Hide();
    // The id must be saved before it is cleared below. An expired offer is marked as done just
    // like a paid one.
    if (!currentOffer.empty())
        SaveDoneOffer(currentOffer);
    currentOffer.clear();
}

bool PurchaseOffersManager::IsOfferAvailable(const std::string& purchaseID) const
{
    return !currentOffer.empty() && currentOffer == purchaseID && !OfferIsDone(purchaseID) &&
        DateTime::Now() < offerEndTime;
}

std::string PurchaseOffersManager::GetOfferTimeString() const
{
    // Clamped at zero, because the text can still be asked for between the end time and the next
    // expiry check.
    const TimeSpan left = std::max(offerEndTime - DateTime::Now(), TimeSpan());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void PurchaseOffersManager::PurchaseEvent(const std::string& purchaseID)
{
    // Other products arrive through the same events and must not be marked as done offers.
    if (purchaseID != offer1 && purchaseID != offer2)
        return;
    if (purchaseID == currentOffer)
        HideOffer();
    else
        SaveDoneOffer(purchaseID);
}

void PurchaseOffersManager::SaveDoneOffer(const std::string& offerID)
{
    // The offer's id itself is the preference key. The flush follows at once so that the mark
    // isn't left waiting for a later save.
    Prefs().SetInt(offerID, 1);
    RecordStore::Flush();
}

bool PurchaseOffersManager::OfferIsDone(const std::string& offer)
{
    return Prefs().GetInt(offer) == 1;
}

void PurchaseOffersManager::Start()
{
    // Without a store no offer is ever chosen, so Update returns at its first check.
    if (!Purchaser::instance)
        return;
    purchaseOfferPopup->Init(*this);
    GUIManager::instance->purchasePopup->Init(*this);
    Purchaser::instance->PurchasedEvent.Add(*this, &PurchaseOffersManager::PurchaseEvent);
    // A redelivered purchase ends its offer just as a new one does.
    Purchaser::instance->RedeliveredEvent.Add(*this, &PurchaseOffersManager::PurchaseEvent);
    StartRoutine(RunOffer());
}

void PurchaseOffersManager::Update()
{
    if (currentOffer.empty())
        return;
    offerTimerChecker -= Clock::DeltaTime();
    if (offerTimerChecker >= 0)
        return;
    offerTimerChecker = ExpiryCheckSeconds;
    if (DateTime::Now() > offerEndTime)
        HideOffer();
}

void PurchaseOffersManager::OnDestroy()
{
    if (!Purchaser::instance)
        return;
    Purchaser::instance->PurchasedEvent.Remove(*this, &PurchaseOffersManager::PurchaseEvent);
    Purchaser::instance->RedeliveredEvent.Remove(*this, &PurchaseOffersManager::PurchaseEvent);
}

Routine PurchaseOffersManager::RunOffer()
{
    co_await Seconds{SecondsToCountStart};
    // Saturating, because a counter that wrapped to a negative number would bring the first offer
    // back.
    appStartCounter = SaturatingAdd(Prefs().GetInt(StartCounterKey), 1);
    Prefs().SetInt(StartCounterKey, appStartCounter);
    // A start during the tutorial is counted, but no offer is chosen, so ShowOffer below does
    // nothing.
    if (!Logic::instance->IsTutorialActive())
        ChooseOffer();
    RecordStore::Flush();
    ShowOffer();
}

void PurchaseOffersManager::ChooseOffer()
{
    const DateTime now = DateTime::Now();
    // The time is stored at the first choice and again at the fourth start, where the second offer
    // begins. Other starts reuse it: if the first offer began at 10:00 and the second start comes
    // at 20:00, 14 of its 24 hours are left.
    if (appStartCounter == SecondOfferStart || !Prefs().HasKey(StartTimeKey))
        Prefs().SetString(StartTimeKey, now.ToString());

    const bool first = appStartCounter < SecondOfferStart;
    // A stored time that can't be parsed counts as now.
    const DateTime start = DateTime::TryParse(Prefs().GetString(StartTimeKey)).value_or(now);
    // Whether the offer is already done isn't checked here; IsOfferAvailable does that before it
    // is shown.
    currentOffer = first ? offer1 : offer2;
    offerEndTime = start.AddHours(first ? FirstOfferHours : SecondOfferHours);
}
