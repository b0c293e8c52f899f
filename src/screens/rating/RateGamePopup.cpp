/*
 * Asks for a rating as long as the preferences hold no answer. A good or bad click stores the
 * answer and reports it, while postponing only reports, so a later SetData can show the popup
 * again.
 */
#include "screens/rating/RateGamePopup.h"

#include "platform/Host.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "services/analytics/MyAnalytics.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/records/RecordStore.h"

namespace {

constexpr std::string_view AnsweredKey = "rate_game";

void ReportDecision(const std::string& status, int rating)
{
    if (MyAnalytics::Instance)
        MyAnalytics::Instance->RatingDescision(status, rating);
}

void Answer(const std::string& status, int rating)
{
    Prefs().SetInt(AnsweredKey, 1);
    RecordStore::Flush();
    ReportDecision(status, rating);
}

} // namespace

void RateGamePopup::SetData()
{
    if (StoreScreenshotRuntimeMode::IsActive() || Prefs().GetInt(AnsweredKey) != 0)
        return;
    Show();
    if (MyAnalytics::Instance)
        MyAnalytics::Instance->RatingShow();
}

void RateGamePopup::GoodClick(int rating)
{
    // The answer is stored before the link opens, so it does not depend on the player coming back
    // from the page.
    Answer("good", rating);
    Platform::Current().host->OpenUrl(googleStoreRateLink);
    CloseClick();
}

void RateGamePopup::BadClick(int rating)
{
    Answer("bad", rating);
    CloseClick();
}

void RateGamePopup::LaterClick()
{
    ReportDecision("skip", 0);
    CloseClick();
}
