/*
 * Counts the time watched frame by frame and moves from a countdown to an ending. Play sets the
 * length and callbacks, Update advances the bar and text, and Finish runs once, when the length is
 * reached. Closing is separate: it reports through its own callback, before or after the ending.
 */
#include "screens/sheets/VideoSheet.h"

#include "base/time/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/effects/UiParticles.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"

#include <cmath>

void VideoSheet::Play(float seconds, Callback<> onFinished, Callback<> onClosed)
{
    duration = seconds;
    finished = std::move(onFinished);
    closed = std::move(onClosed);
    // Writes the full time at once instead of leaving the text unset until the first Update.
    ShowCountdown();
}

void VideoSheet::CloseClick()
{
    GetObject().Destroy();
    closed();
}

void VideoSheet::Update()
{
    watched += Clock::UnscaledDeltaTime();
    progress->fillAmount = Clamp01(watched / duration);
    if (watched < duration)
        ShowCountdown();
    else
        Finish();
}

void VideoSheet::OnDestroy()
{
    LocalizedTextView::Release({statusText});
}

void VideoSheet::ShowCountdown()
{
    LocalizedTextView::FormatAndPresent(statusText, this, "statusText", Translate("ads_video_countdown"),
        LocalizedTextDirectionPolicy::Locale,
        {LocalizedTextSegment::LeftToRight(ToInt(std::ceil(duration - watched)))});
}

void VideoSheet::Finish()
{
    // Stops further Updates, which would otherwise call Finish, and so the reward callback, again
    // on each frame.
    SetEnabled(false);
    LocalizedTextView::Present(statusText, this, "statusText", Translate("ads_video_done"));
    ending->SetActive(true);
    Tweens::ScaleBetween(ending->GetTransform(), 0, 1, 0.4f).SetEase(Ease::OutBack);
    confetti->Play();
    finished();
}
