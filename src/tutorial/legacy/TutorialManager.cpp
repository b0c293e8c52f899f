/*
 * Plays the older guide's items in order. Start() reads the last stored step and shows the item
 * after it; from then on GuideMask reports clicks to PlayNextStep(), which waits for the ended
 * item's pause in ShowNextAfter() and then calls ShowNext(). One handle, pendingDelay, covers the
 * pause as well as a short guard after an item appears. When the items are over, the mask closes
 * and Logic gets its game task.
 */
#include "tutorial/legacy/TutorialManager.h"

#include "base/Log.h"
#include "engine/scene/SingleInstance.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/UiTweens.h"
#include "localization/StringExtension.h"
#include "platform/Preferences.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/TutorialGates.h"
#include "simulation/records/RecordStore.h"
#include "tutorial/legacy/GuideMask.h"

namespace {

constexpr float FirstDelay = 2;
constexpr float GuardSeconds = 0.6f;
constexpr int SkippedStep = 100;

/// An item that has the player buy shares.
struct SharePurchase {
    int step;
    int (Company::*held)() const;
    int wanted;
    /// How many the item's click count expects to be held already.
    int expected;
};

// At step 10, a player with 1 voting share has the click count lowered by 1, as 0 were expected;
// with 3 the item is skipped. At step 17, holding 2 where 3 were expected adds a click.
constexpr SharePurchase SharePurchases[] = {
    {6, &Company::GetDividendShares, 10, 1},
    {10, &Company::GetVotingShares, 3, 0},
    {17, &Company::GetVotingShares, 5, 3},
};

} // namespace

void TutorialManager::Awake()
{
    // A copy's mask is about to be destroyed, and must not replace the one in use.
    if (ClaimInstance(instance, *this))
        guideMask->Init(*this, tutorialCamera, emptyRectTransform);
}

void TutorialManager::Start()
{
    // The value -1 stands for nothing stored, and makes ShowNext() begin with item 0. A stored 4
    // resumes at item 5.
    step = std::max(Prefs().GetInt(TutorialGates::LegacyKey, -1), -1);
    pendingDelay = StartRoutine(ShowNextAfter(FirstDelay));
}

void TutorialManager::PlayNextStep(bool holeClick)
{
    // During a pause, or just after an item has appeared, a tap outside the hole is dropped, so a
    // hasty tap can't dismiss an unread message. Clicks on the hole always go through.
    if (pendingDelay && !holeClick)
        return;
    pendingDelay.Stop();
    // The pause belongs to the item that has just ended. Before the first item the step is -1,
    // which must not be used as an index.
    const float pause = step >= 0 && IsInProgress() ? items[step].pauseAfter : 0;
    if (pause > 0)
        Close();
    pendingDelay = StartRoutine(ShowNextAfter(pause));
}

Routine TutorialManager::ShowNextAfter(float duration)
{
    if (duration > 0)
        GUIManager::instance->ForceHideAll();
    co_await Seconds{duration};
    // Hidden a second time, because a window may have opened during the pause. Without a pause,
    // open windows are left alone.
    if (duration > 0)
        GUIManager::instance->ForceHideAll();
    ShowNext();
    // Nothing happens after this wait; it keeps the routine alive, and with it the guard that
    // PlayNextStep() checks.
    co_await Seconds{GuardSeconds};
}

void TutorialManager::ShowNext()
{
    step = SaturatingAdd(step, 1);
    if (!IsInProgress()) {
        Close();
        return Logic::instance->AddGameTask(true);
    }
    Log::Info("tut step " + std::to_string(step));
    TutorialItem& item = items[step];
    // Comes before GuideMask::Play(), which copies the item along with the corrected click count.
    // A skipped item passes true, because this call runs inside the pending routine and false
    // would be ignored.
    if (!CountMissingShares(item))
        return PlayNextStep(true);

    ShowText(item);
    GuideMask::Self->Play(item);
    item.actionAtStartStep();
    // Stored once the item is shown, so a restart goes on with the item after it.
    if (item.savedState)
        SetStepAsComplete();
}

bool TutorialManager::CountMissingShares(TutorialItem& item) const
{
    const auto* purchase = std::ranges::find(SharePurchases, step, &SharePurchase::step);
    if (purchase == std::end(SharePurchases))
        return true;
    const int held = std::invoke(purchase->held, *tutorialCompany);
    Log::Info("tut shares " + std::to_string(held));
    // Enough shares are held already, so the caller skips the item.
    if (held >= purchase->wanted)
        return false;
    item.holeClickCount += purchase->expected - held;
    return true;
}

void TutorialManager::ShowText(const TutorialItem& item)
{
    // Stops the typing of the previous item, which would otherwise write into the cleared text.
    Tweens::Kill(*description);
    description->SetText("");
    Tweens::Type(*description, Translate("tutorial_" + std::to_string(step)), 1.6f);
    description->SetHorizontalAlignment(HorizontalAlignment::Left);
    description->SetVerticalAlignment(item.onTop ? VerticalAlignment::Top : VerticalAlignment::Bottom);
    topMentor->SetActive(item.onTop);
    bottomMentor->SetActive(!item.onTop);
}

void TutorialManager::Close()
{
    GuideMask::Self->Close();
}

void TutorialManager::SetStepAsComplete()
{
    // Tutorial::InProgress() tests for this same key, so storing any step here also makes the
    // newer tutorial count as finished.
    Prefs().SetInt(TutorialGates::LegacyKey, step);
    RecordStore::Flush();
}

void TutorialManager::SkipTutorialClick()
{
    step = SkippedStep;
    Close();
    SetStepAsComplete();
}
