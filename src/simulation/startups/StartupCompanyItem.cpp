/*
 * Runs one item's payout timer and its animations. The owner calls Step() on every update; a full
 * period pays into the owner and then shows the sum as floating text. The class keeps no bought
 * flag: the object's own active state serves as one.
 */
#include "simulation/startups/StartupCompanyItem.h"

#include "base/Random.h"
#include "base/format/MyUtilits.h"
#include "base/time/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "simulation/startups/StartupCompany.h"

namespace {

constexpr float LongestHeadStart = 20;
constexpr float GrowSeconds = 2;
constexpr float ShrinkSeconds = 1;

} // namespace

void StartupCompanyItem::SetData(StartupCompany& owner)
{
    startupCompany = owner;
    if (incomeText) {
        initScale = incomeText->GetTransform().GetLocalScale();
        incomeText->GetObject().SetActive(false);
    }
    GetObject().SetActive(false);
    timer = Random::Range(0.0f, LongestHeadStart);
}

void StartupCompanyItem::Unlock()
{
    GetObject().SetActive(true);
    Animate();
}

void StartupCompanyItem::Animate()
{
    Tweens::Scale(GetTransform(), 0.0f, GrowSeconds).From().SetEase(Ease::OutBack);
}

bool StartupCompanyItem::IsUnlocked() const
{
    // Looks at the object's own flag, so a bought item under a hidden parent still counts as
    // bought, though Step() lets it earn nothing.
    return GetObject().IsActiveSelf();
}

void StartupCompanyItem::Step()
{
    if (!startupCompany)
        return;
    timer += Clock::DeltaTime();
    if (timer <= startupCompany->itemPeriod)
        return;
    // Reset before the visibility test, so hidden items keep their rhythm. The overshoot is
    // dropped: one step pays once at most.
    timer = 0;
    if (!GetObject().IsActiveInHierarchy())
        return;
    startupCompany->GenerateItemIncome();
    ShowIncome();
}

void StartupCompanyItem::ShowIncome()
{
    if (ps)
        ps->Play();
    if (!incomeText)
        return;
    incomeText->SetText(MyUtilits::FormatMoney(startupCompany->GetItemIncome(), true));
    incomeText->GetObject().SetActive(true);

    Transform& text = incomeText->GetTransform();
    text.SetLocalScale(Vec3(0));
    Tweens::Scale(text, initScale, GrowSeconds).SetEase(Ease::OutBack);
    Tweens::LocalRotateBy(text, {0, 720, 0}, GrowSeconds + ShrinkSeconds);
    // Waits out the growth: the text is full size at 2 seconds and gone at 3, just as its two
    // turns end.
    Tweens::Scale(text, 0.0f, ShrinkSeconds).SetDelay(GrowSeconds).SetEase(Ease::InOutExpo).OnComplete([&text] {
        text.GetObject().SetActive(false);
    });
}
