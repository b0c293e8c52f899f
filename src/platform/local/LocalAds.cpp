/*
 * Acts out a rewarded video service from start to reward. Initialize marks the service as started,
 * Poll then loads a video and tells the listener, and Show uses that video up, either on a sheet
 * for the player or as a forced series of callbacks. Poll has to be called repeatedly, since
 * nothing else loads a video. Listener calls go through Tell, which hands them to Later.
 */
#include "platform/local/LocalAds.h"

#include "platform/local/LocalPlatform.h"
#include "platform/services/SheetPresenter.h"

using Listener = RewardedVideoListener;

void LocalAds::Initialize(const std::string&)
{
    // `initialized` stays false, so Poll never loads a video and the listener hears nothing.
    if (forced.adsStart == AdsStartOutcome::Silent)
        return;
    Later([this] {
        initialized = true;
        AdsInitializationResult result;
        // The error is only reported: `initialized` is already set, so videos load all the same.
        if (forced.adsStart == AdsStartOutcome::Error)
            result.errors.emplace_back("The start was made to fail.");
        Initialized.Raise(result);
    });
}

bool LocalAds::CanShow(const std::string&) const
{
    return IsLoaded() && forced.video != VideoOutcome::PlacementUnavailable;
}

bool LocalAds::Show(const std::string& placement)
{
    if (!CanShow(placement) || forced.video == VideoOutcome::Refuse)
        return false;
    // Empty rather than false, so that the next Poll reports afresh on the following video.
    loaded.reset();
    if (forced.video == VideoOutcome::Ask && platform.sheets)
        Present();
    else
        PlayForced();
    return true;
}

void LocalAds::Poll()
{
    if (sheet)
        sheet->EndIfAbandoned();
    const bool available = IsOnline() && forced.video != VideoOutcome::NoFill;
    // An empty `loaded` equals neither true nor false, so the first look after a start or a show
    // reports either way. After that only a change is reported, not every Poll.
    if (!initialized || loaded == available || (sheet && sheet->IsOpen()))
        return;
    loaded = available;
    Tell([available](Listener& to) { available ? to.OnRewardedVideoLoaded(false) : to.OnRewardedVideoFailedToLoad(); });
}

void LocalAds::Present()
{
    watched = false;
    // `watched` is read when the sheet closes, not now, so it tells whether the video had been
    // finished by then.
    sheet.emplace(platform.sheets, [this](std::optional<bool>) { TellClosed(watched); });
    const auto finish = [this] {
        // The exchange lets the reward be told once per sheet, however often this is called, and
        // not after the sheet has closed.
        if (sheet->IsOpen() && !std::exchange(watched, true))
            TellFinished();
    };
    platform.sheets->ShowVideo(VideoSeconds, {*sheet, finish}, {*sheet, [this] { sheet->End(watched); }});
    Tell(&Listener::OnRewardedVideoShown);
}

void LocalAds::PlayForced()
{
    using enum VideoOutcome;
    switch (forced.video) {
    case CloseEarly: return Play(false, false);
    case CloseOnly: return Play(false, true);
    case Contradict: return Play(true, false);
    case Click: Play(true, true); return Tell(&Listener::OnRewardedVideoClicked);
    // The failure is due at 0 s, the video shows at 0.5 s, and its finish and close follow at 1 s.
    case Recover: Tell(&Listener::OnRewardedVideoShowFailed); return Play(true, true, ForcedVideoSeconds);
    case Endless: return Tell(&Listener::OnRewardedVideoShown);
    case ShowFailed: return Tell(&Listener::OnRewardedVideoShowFailed);
    case Expired: return Tell(&Listener::OnRewardedVideoExpired);
    // Show still returns true, but no callback ever follows.
    case Timeout: return;
    default: return Play(true, true);
    }
}

void LocalAds::Play(bool reportsFinish, bool closesFinished, double delay)
{
    Tell(&Listener::OnRewardedVideoShown, delay);
    if (reportsFinish)
        TellFinished(delay + ForcedVideoSeconds);
    TellClosed(closesFinished, delay + ForcedVideoSeconds);
}

void LocalAds::TellFinished(double delay)
{
    Tell([](Listener& to) { to.OnRewardedVideoFinished(1, "reward"); }, delay);
}

void LocalAds::TellClosed(bool finished, double delay)
{
    Tell([finished](Listener& to) { to.OnRewardedVideoClosed(finished); }, delay);
}

void LocalAds::Tell(std::function<void(Listener&)> tell, double delay)
{
    const auto deliver = [this, tell = std::move(tell)] {
        // Looked up on delivery, so a listener set in the meantime gets the call, and with none it
        // is dropped.
        if (listener)
            tell(*listener);
    };
    Later(deliver, delay);
}
