/*
 * Tries out a timer by key press and shows its progress as text and a bar.
 */
#include "simulation/debug/TimerTestGO.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/graphics/Image.h"
#include "simulation/factory/SingleTimer.h"

#include <fmt/core.h>

namespace {

std::string MinutesAndSeconds(float seconds)
{
    // The added 0.3 lets 59.8 seconds read as 1:00.
    const TimeSpan span = TimeSpan::FromSeconds(std::abs(seconds + 0.3f));
    return fmt::format("{}:{:02}", span.Minutes(), span.Seconds());
}

} // namespace

void TimerTestGO::Update()
{
    if (!Input::GetKeyDown(Key::Q))
        return;
    Log::Info("Timer SET");
    // Each press starts a timer one second shorter than the last.
    timer->SetTimer(static_cast<float>(--duration));
}

void TimerTestGO::UpdateValues(float restSeconds, float totalSeconds)
{
    timerText->SetText(MinutesAndSeconds(restSeconds) + " / " + MinutesAndSeconds(totalSeconds));
    // The elapsed part: 4 of 10 seconds left fills 0.6.
    progress->fillAmount = Clamp01((totalSeconds - restSeconds) / totalSeconds);
}

void TimerTestGO::EndTimer()
{
    // Fills the bar; its text is replaced right after.
    UpdateValues(0, static_cast<float>(duration));
    timerText->SetText("DONE");
}
