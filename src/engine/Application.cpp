/*
 * An application ties platform, clock, world and renderers together and drives them frame by
 * frame. Device events are handled at the start of a frame and set the paused, focused and
 * quitting flags, which decide whether the rest of it runs. Run() repeats frames until quitting is
 * set and then closes. The order of the steps in construction, frame and teardown matters, because
 * later ones use what earlier ones set up.
 */
#include "engine/Application.h"

#include "base/AppState.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/text/Culture.h"
#include "base/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/UiCover.h"
#include "engine/ui/drawing/UiRenderer.h"
#include "engine/ui/events/EventSystem.h"
#include "platform/AudioOutput.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

Application* current = nullptr;

} // namespace

/// Made with the first picture, because only then is there a graphics context.
struct Application::Renderers {
    SceneRenderer scene;
    UiRenderer ui;
};

Application::Application(Platform& platform) : platform(platform)
{
    // The reset has to come before Clock::Start(), whose source is kept in such a state and would
    // be wiped.
    AppStates::ResetAll();
    Clock::Start(*platform.time);
    Random::Seed(platform.randomSeed);
    Culture::SetCurrent(platform.locale);
    platform.StartServices();
    world = std::make_unique<World>();
    current = this;
}

Application::~Application()
{
    // The world goes first, while services, renderers and Current() are still there for whatever
    // its teardown calls.
    world.reset();
    renderers.reset();
    platform.StopServices();
    platform.callbacks.Clear();
    AppStates::ResetAll();
    current = nullptr;
}

Application& Application::Current()
{
    if (!current)
        throw std::logic_error("No application is running.");
    return *current;
}

std::string Application::GetVersion()
{
    return QUORVANE_VERSION;
}

void Application::Run()
{
    while (!quitting) {
        const double start = Clock::RealTime();
        Frame(Picture::Drawn);
        // At 60 frames a second, a frame that took 5 ms leaves about 11.7 ms. After a late frame
        // this is negative, and sleep_for() returns at once.
        const double rest = start + 1.0 / std::max(targetFrameRate, 1) - Clock::RealTime();
        if (paused && !quitting)
            platform.display->WaitForEvent(platform.GetPausedWakeInterval());
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    Close();
}

void Application::Frame(Picture picture)
{
    const Heartbeat::Beat beat(platform.heartbeat);
    platform.PollServices(paused || !focused);
    TakeEvents();
    // A paused frame stops before the clock moves, so game time stands still. The first frame
    // after a pause of 10 s sees the whole gap, which the Clock cuts to MaxDeltaTime.
    if (paused || quitting)
        return;
    Clock::BeginFrame();
    EventSystem::Update();
    platform.callbacks.RunDue();
    world->StartComponents();
    world->Update();
    world->StepRoutines();
    Tweens::Step();
    world->LateUpdate();
    Log::Guard(Canvas::ForceUpdate);
    if (picture == Picture::Drawn)
        Draw();
    world->EndFrame();
    Input::BeginFrame();
}

void Application::Draw()
{
    platform.display->BeginPicture();
    if (!renderers)
        renderers = std::make_unique<Renderers>();
    const std::vector<ShownPart> parts = CollectShownParts();
    renderers->scene.Draw(platform.display->GetSize(), FindUncoveredBand(parts));
    renderers->ui.Draw(parts);
    platform.display->EndPicture();
}

void Application::Close()
{
    // Set first, so that IsQuitting() already holds for components that are told of the pause.
    quitting = true;
    // Does nothing when already paused, as the preferences were flushed when that pause began.
    SetPaused(true);
    world->TellQuit();
    world->TearDown();
    FlushPreferences();
}

void Application::SetVSyncCount(int count)
{
    platform.display->SetVerticalSync(count > 0);
}

void Application::TakeEvents()
{
    while (const std::optional<DeviceEvent> event = platform.display->PollEvent())
        Handle(*event);
}

void Application::Handle(const DeviceEvent& event)
{
    using enum DeviceEvent::Type;
    switch (event.type) {
    case FocusGained:
    case FocusLost: return SetFocused(event.type == FocusGained);
    case Pause:
    case Resume: return SetPaused(event.type == Pause);
    case DeviceEvent::Type::Quit: quitting = true; return;
    default: return Input::Feed(event);
    }
}

void Application::SetPaused(bool value)
{
    // Repeated events end here. The flag changes before the world is told, so IsPaused() gives the
    // new answer inside the handlers, and what they save is in time for the flush below.
    if (std::exchange(paused, value) == value)
        return;
    world->TellPause(paused);
    platform.audio->SetSuspended(paused);
    if (paused)
        FlushPreferences();
}

void Application::SetFocused(bool value)
{
    if (std::exchange(focused, value) != value)
        world->TellFocus(focused);
}

void Application::FlushPreferences()
{
    Log::Guard([this] { platform.preferences->Flush(); });
}
