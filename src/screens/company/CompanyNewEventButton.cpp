/*
 * Slides a tab with a company's logo and the direction of its event into view, either for a while
 * or until hidden. The timed slide is one sequence, built in Awake and restarted each time; the
 * lasting one is a fresh tween kept in a handle. A tap hides the tab and opens the company's event
 * popup.
 */
#include "screens/company/CompanyNewEventButton.h"

#include "base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "screens/GUIManager.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

namespace {

/// The part that stays beyond the screen's edge.
constexpr float HiddenWidth = 30;

} // namespace

void CompanyNewEventButton::SetData(Company* shown, bool foreverShow)
{
    // Ends a lasting slide first, so that it can't pull on the tab during a timed one.
    StopForeverAnimation();
    if (!shown)
        return Hide();
    company = shown;
    companyLogo->sprite = company->GetCompanyLogo();
    eventDirection->sprite = company->IsEventRising() ? raise : fall;
    if (foreverShow)
        ShowForever();
    else
        Show();
}

void CompanyNewEventButton::Show()
{
    Log::Info("show");
    AudioManager::PlaySound("task");
    // The sequence moves by relative steps, so it has to start from the resting place.
    GetRectTransform().SetAnchoredPosition(Vec2(0));
    anim.Restart();
}

void CompanyNewEventButton::Hide()
{
    Log::Info("hide");
    StopForeverAnimation();
    // Finishing the sequence also runs its completion handler, which clears the company; the
    // position is then reset below.
    if (anim.IsPlaying())
        anim.Complete();
    GetRectTransform().SetAnchoredPosition(Vec2(0));
    ClearCompany();
}

void CompanyNewEventButton::ShowCompany()
{
    // Hiding forgets the company.
    const Ref<Company> announced = company;
    if (!announced || !GUIManager::instance)
        return Hide();
    AudioManager::PlaySound("click");
    Hide();
    GUIManager::instance->ShowCompanyEventPopup(announced.Get());
}

void CompanyNewEventButton::Awake()
{
    RectTransform& rect = GetRectTransform();
    // The distance of the slide: a tab 150 wide moves 120. It is measured once, here.
    width = rect.GetSize().x - HiddenWidth;
    // In over 1 second, then back by the same distance over 2 after a delay of 7, which ends where
    // it began.
    anim = Tweens::NewSequence(*this)
               .Append(Tweens::AnchoredMoveX(rect, -width, 1).SetRelative().SetEase(Ease::OutBounce))
               .Append(Tweens::AnchoredMoveX(rect, width, 2).SetRelative().SetEase(Ease::InExpo).SetDelay(7));
    // Kept after completion and paused for now, so that Show can restart it for each new event.
    anim.OnComplete([this] { ClearCompany(); }).Keep().Pause();
}

void CompanyNewEventButton::OnDisable()
{
    UiComponent::OnDisable();
    StopForeverAnimation();
    // Paused rather than completed: the sequence stays where it is, and Show resets the position
    // before the next run.
    anim.Pause();
    ClearCompany();
}

void CompanyNewEventButton::ShowForever()
{
    Log::Info("show forever");
    // A slide still under way would take the tab and its company away again.
    anim.Pause();
    // An absolute target, so the tab ends at the same place from wherever it stands.
    foreverAnimation = Tweens::AnchoredMoveX(GetRectTransform(), -width, 2).SetEase(Ease::OutBounce);
}

void CompanyNewEventButton::StopForeverAnimation()
{
    // Empties the handle as it kills the tween, so no later call reaches a dead one.
    std::exchange(foreverAnimation, {}).Kill();
}
