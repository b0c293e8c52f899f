#include "playtest/Bench.h"

#include "engine/render/gl/DrawStatistics.h"
#include "engine/ui/ScrollView.h"
#include "localization/LocalizationService.h"
#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "screens/GUIManager.h"
#include "screens/settings/LocalePickerView.h"
#include "screens/settings/SettingsPopup.h"
#include "simulation/Logic.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

constexpr int LastLevel = 2;
constexpr int FramesPerView = 60;

/// How long something took each time, in milliseconds.
class Timings {
public:
    void Measure(const std::function<void()>& action)
    {
        const auto start = std::chrono::steady_clock::now();
        action();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double Percentile(std::size_t percent)
    {
        std::ranges::sort(samples);
        return samples[(samples.size() - 1) * percent / 100];
    }

    double Mean() const { return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()); }

private:
    std::vector<double> samples;
};

struct Frames {
    Timings timings;
    int mostDrawCalls = 0;

    void Run(GameRun& game, int count = FramesPerView)
    {
        for (int frame = 0; frame < count; ++frame) {
            timings.Measure([&] {
                game.Step();
                Application::Current().Draw();
            });
            mostDrawCalls = std::max(mostDrawCalls, DrawStatistics::Take().drawCalls);
        }
    }
};

/// Glides over every district, then shows the far view and a company's window.
Frames Tour(GameRun& game)
{
    Frames().Run(game);
    Frames frames;
    for (int area = 0; area < std::ssize(Logic::instance->areas); ++area) {
        Logic::instance->ShowArea(area);
        frames.Run(game);
    }
    for (int toggle = 0; toggle < 2; ++toggle) {
        GUIManager::instance->SwitchToCosmosCamera();
        frames.Run(game);
    }
    GUIManager::instance->ShowCompanyWindow(CompanyAt(0));
    frames.Run(game);
    return frames;
}

Timings Repeat(int count, const std::function<void()>& action)
{
    Timings timings;
    for (int i = 0; i < count; ++i)
        timings.Measure(action);
    return timings;
}

/// Each from the choice to the end of the next picture.
Timings SwitchLanguages(GameRun& game)
{
    Timings timings;
    for (const char* language : {"Japanese", "Arabic", "ChineseSimplified", "Hindi", "German", "English"}) {
        timings.Measure([&] {
            LocalizationService::Instance()->Localization(language);
            game.Step();
            Application::Current().Draw();
        });
    }
    return timings;
}

/// The frames in which the language list glides from end to end, flung anew twice a second.
Timings FlingLanguageList(GameRun& game)
{
    GUIManager::instance->ForceHideAll();
    game.TapButton("TopBar/Settings");
    game.TapButton("SettingsPopup/Language");
    const ScrollView& list = *GUIManager::instance->settingsPopup->languagePicker->scrollRect;
    const Rect view = list.GetRectTransform().GetScreenRect();
    Frames frames;
    while (list.GetOffset() < list.GetMaxOffset()) {
        game.Drag(view.Center(), view.Center() + Vec2(0, view.height / 4), 0.1);
        frames.Run(game, 15);
    }
    return frames.timings;
}

Timings SaveAfterTicks(GameRun& game)
{
    Timings timings;
    for (int i = 0; i < 20; ++i) {
        game.Wait(3);
        timings.Measure([] { Logic::instance->SaveProgress(); });
    }
    return timings;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

std::string RunBench(GameRun& game)
{
    StartFrom(game, MadeUpSave::FullyBuilt(LastLevel));
    const Timings undrawn = Repeat(3000, [&] { game.Step(); });
    Timings saves = SaveAfterTicks(game);
    Frames frames = Tour(game);
    Timings switches = SwitchLanguages(game);
    Timings fling = FlingLanguageList(game);
    if (const std::vector<std::string> errors = game.GetErrors(); !errors.empty())
        throw std::runtime_error(errors.front());

    return fmt::format(R"({{"frame_ms_p50": {:.2f}, "frame_ms_p95": {:.2f}, "undrawn_frame_ms": {:.3f}, )"
                       R"("draw_calls": {}, "save_ms": {:.2f}, "language_switch_ms": {:.1f}, "peak_rss_mb": {:.1f}, )"
                       R"("language_fling_ms_p50": {:.2f}, "language_fling_ms_p95": {:.2f}, "language_fling_ms_max": {:.2f}}})",
        frames.timings.Percentile(50), frames.timings.Percentile(95), undrawn.Mean(), frames.mostDrawCalls,
        saves.Percentile(50), switches.Percentile(100), PeakMegabytes(), fling.Percentile(50), fling.Percentile(95), fling.Percentile(100));
}
