/*
 * Measures the running game and returns the figures as one line of JSON. RunBench times frames,
 * saves, screen openings, language switches and a scrolling list, while RunSoak plays for many
 * minutes and samples the memory in use. Both start from a fully built save, which has to come
 * first because the helpers reach the game through Logic::instance and GUIManager::instance. Both
 * throw if the game has logged an error, so figures from a faulty run are not returned.
 */
#include "playtest/Bench.h"

#include "base/Random.h"
#include "engine/render/gl/DrawStatistics.h"
#include "engine/ui/ScrollView.h"
#include "localization/LocalizationService.h"
#include "localization/fonts/LocalizedFontProfileCatalog.h"
#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "screens/GUIManager.h"
#include "screens/settings/LocalePickerView.h"
#include "screens/settings/SettingsPopup.h"
#include "simulation/Logic.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

namespace {

constexpr int LastLevel = 2;
constexpr int CompanyCount = 15;
// With five districts, for example, Tour shows 5 + 2 + 1 = 8 views and so times 480 frames.
constexpr int FramesPerView = 60;

/// Each opens one of the larger screens.
constexpr std::array<void (*)(GUIManager&), 7> Openings{
    [](GUIManager& gui) { gui.ShowCompanyWindow(CompanyAt(Random::Effects().Range(0, CompanyCount))); },
    [](GUIManager& gui) { gui.ShowHolding(0); },
    [](GUIManager& gui) { gui.ShowCompaniesTableWindow(); },
    [](GUIManager& gui) { gui.ShowPurchasePopup(); },
    [](GUIManager& gui) { gui.ShowSettingsPopup(); },
    [](GUIManager& gui) { gui.ShowIngotsFactoryPopup(); },
    [](GUIManager& gui) { gui.ShowLevelMissionPopup(); },
};

// Brings the game back to the bare level, so that the next measurement does not include a screen
// left over from the last one.
void CloseScreens(GameRun& game)
{
    GUIManager::instance->ForceHideAll();
    // That leaves these two open.
    for (const char* button : {"IngotsFactoryPopup/Close", "LevelMissionPopup/Close"}) {
        if (game.FindButton(button))
            game.TapButton(button);
    }
    // The screens need time to slide out; until then they could still cover the button that is
    // tested next.
    game.Wait(2);
    if (!game.CanTap("TopBar/Settings"))
        throw std::runtime_error("A screen stayed open.");
}

// Step alone advances the game without a picture, so the drawing has to be asked for.
void DrawFrame(GameRun& game)
{
    game.Step();
    Application::Current().Draw();
}

/// How long something took each time, in milliseconds.
class Timings {
public:
    // Adds one sample of elapsed time, but keeps processor time only as a sum. Percentiles
    // therefore exist for elapsed time alone, and processor time has just a mean.
    void Measure(const std::function<void()>& action)
    {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        action();
        cpu += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Sorts the samples in place and rounds the rank down: of 300 samples, 95 picks index 299 * 95
    // / 100 = 284, and 100 picks the largest. There must be at least one sample, since size() - 1
    // wraps around at zero.
    double Percentile(std::size_t percent)
    {
        std::ranges::sort(samples);
        return samples[(samples.size() - 1) * percent / 100];
    }

    double Mean() const { return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()); }
    /// Of all threads together. It depends far less on what else the machine is doing.
    double MeanCpu() const { return cpu / static_cast<double>(samples.size()); }

private:
    std::vector<double> samples;
    double cpu = 0;
};

struct Frames {
    Timings timings;
    int mostDrawCalls = 0;

    void Run(GameRun& game, int count = FramesPerView)
    {
        for (int frame = 0; frame < count; ++frame) {
            timings.Measure([&] { DrawFrame(game); });
            // Taken after each frame and outside the timing, so that the maximum is that of a
            // single frame.
            mostDrawCalls = std::max(mostDrawCalls, DrawStatistics::Take().drawCalls);
        }
    }
};

/// Glides over every district, then shows the far view and a company's window.
Frames Tour(GameRun& game)
{
    Frames frames;
    for (int area = 0; area < std::ssize(Logic::instance->areas); ++area) {
        Logic::instance->ShowArea(area);
        frames.Run(game);
    }
    for (int toggle = 0; toggle < 2; ++toggle) {
        GUIManager::instance->SwitchToCosmosCamera();
        frames.Run(game);
    }
    // This window stays open when the tour ends, so the language switches that follow in RunBench
    // are drawn with it.
    GUIManager::instance->ShowCompanyWindow(CompanyAt(0));
    frames.Run(game);
    return frames;
}

/// The frames in which each screen slides in for the first time, the opening itself included.
Timings OpenScreens(GameRun& game)
{
    // Seven screens with 1 + 12 frames each give 91 samples. Closing a screen is not timed.
    Timings timings;
    for (const auto open : Openings) {
        timings.Measure([&] {
            open(*GUIManager::instance);
            DrawFrame(game);
        });
        for (int frame = 0; frame < 12; ++frame)
            timings.Measure([&] { DrawFrame(game); });
        CloseScreens(game);
    }
    // Discards the draw calls counted so far, which would otherwise be added to the first frame of
    // the tour.
    DrawStatistics::Take();
    return timings;
}

/// Visits a district and two screens, drawing each once.
void PlayMinute(GameRun& game, int minute)
{
    Logic::instance->ShowArea(minute % static_cast<int>(Logic::instance->areas.size()));
    // Minute 3 makes visits 6 and 7, which open screens 6 and 0. Each visit waits 20 + 8 seconds,
    // and CloseScreens 2 more, so two visits fill the minute.
    for (int visit = 2 * minute; visit < 2 * minute + 2; ++visit) {
        game.Wait(20);
        DrawFrame(game);
        Openings.at(visit % Openings.size())(*GUIManager::instance);
        game.Wait(8);
        DrawFrame(game);
        CloseScreens(game);
    }
}

Timings Repeat(int count, const std::function<void()>& action)
{
    Timings timings;
    for (int i = 0; i < count; ++i)
        timings.Measure(action);
    return timings;
}

/// One language of each font profile that has a table, so that every script is shown; English last.
std::vector<std::string> OneLanguageOfEachScript()
{
    const std::vector<std::string> tables = LocalizationService::GetAvailableLocalizationNames();
    std::vector<std::string> languages;
    for (const LocalizedFontProfileDefinition& profile : LocalizedFontProfileCatalog::Profiles()) {
        const auto hasTable = [&](std::string_view id) { return std::ranges::find(tables, id) != tables.end(); };
        // Takes the first language of the profile that has a table; a profile without one is
        // skipped.
        if (const auto found = std::ranges::find_if(profile.LocalizationIds, hasTable);
            found != profile.LocalizationIds.end())
            languages.emplace_back(*found);
    }
    // Added even if its profile has already supplied it, so that whatever is measured next runs in
    // English.
    languages.emplace_back("English");
    return languages;
}

/// Each from the choice to the end of the next picture.
Timings SwitchLanguages(GameRun& game)
{
    Timings timings;
    for (const std::string& language : OneLanguageOfEachScript()) {
        timings.Measure([&] {
            LocalizationService::Instance()->Localization(language);
            DrawFrame(game);
        });
    }
    return timings;
}

/// The frames in which the language list glides from end to end, flung anew twice a second.
Timings FlingLanguageList(GameRun& game)
{
    CloseScreens(game);
    game.TapButton("TopBar/Settings");
    game.TapButton("SettingsPopup/Language");
    const ScrollView& list = *GUIManager::instance->settingsPopup->languagePicker->scrollRect;
    const Rect view = list.GetRectTransform().GetScreenRect();
    Frames frames;
    // Only the 15 frames after each drag are timed, not the drag itself. The list must be longer
    // than its view, or there would be no samples to take a percentile of.
    while (list.GetOffset() < list.GetMaxOffset()) {
        game.Drag(view.Center(), view.Center() + Vec2(0, view.height / 4), 0.1);
        frames.Run(game, 15);
    }
    return frames.timings;
}

// The game runs for three seconds before each save, so that its state has moved on; that wait is
// not timed.
Timings SaveAfterTicks(GameRun& game)
{
    Timings timings;
    for (int i = 0; i < 20; ++i) {
        game.Wait(3);
        timings.Measure([] { Logic::instance->SaveProgress(); });
    }
    return timings;
}

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process began, so it
// covers startup and all that was measured before the call.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes()
{
    double total = 0;
    double resident = 0;
    // The first two fields are the total and the resident size in pages; the first is read only to
    // get past it. 5120 pages of 4096 bytes make 20 MB. If the file cannot be read, the result is
    // 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / (1 << 20);
}

// Reports only the first error, as the later ones often follow from it.
void RequireNoErrors(const GameRun& game)
{
    if (const std::vector<std::string> errors = game.GetErrors(); !errors.empty())
        throw std::runtime_error(errors.front());
}

using Figures = std::vector<std::pair<std::string, double>>;

// Names go in unescaped, so they must not hold quotes or backslashes. Values keep four significant
// digits: 12.3456 becomes 12.35. No figures at all give "{}".
std::string ToJsonLine(const Figures& figures)
{
    std::vector<std::string> members;
    for (const auto& [name, value] : figures)
        members.push_back(fmt::format(R"("{}": {:.4g})", name, value));
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

} // namespace

// The order matters: the openings come before the tour, which opens a company window itself, so
// that they are still the first ones.
std::string RunBench(GameRun& game)
{
    StartFrom(game, MadeUpSave::FullyBuilt(LastLevel));
    const Timings undrawn = Repeat(3000, [&] { game.Step(); });
    Timings saves = SaveAfterTicks(game);
    // These timings are thrown away. They let the first drawn frames pass before the openings are
    // measured.
    Frames().Run(game);
    Timings openings = OpenScreens(game);
    Frames frames = Tour(game);
    Timings switches = SwitchLanguages(game);
    Timings fling = FlingLanguageList(game);
    RequireNoErrors(game);

    return ToJsonLine({
        {"frame_ms_p50", frames.timings.Percentile(50)},
        {"frame_ms_p95", frames.timings.Percentile(95)},
        {"frame_cpu_ms", frames.timings.MeanCpu()},
        {"undrawn_frame_ms", undrawn.Mean()},
        {"draw_calls", frames.mostDrawCalls},
        {"first_opening_ms_max", openings.Percentile(100)},
        {"save_ms", saves.Percentile(50)},
        {"language_switch_ms", switches.Percentile(100)},
        {"language_fling_ms_p50", fling.Percentile(50)},
        {"language_fling_ms_p95", fling.Percentile(95)},
        {"language_fling_ms_max", fling.Percentile(100)},
        {"peak_rss_mb", PeakMegabytes()},
    });
}

// Samples the memory every ten minutes and at the end, so 25 minutes give figures for minutes 10,
// 20 and 25.
std::string RunSoak(GameRun& game, int minutes)
{
    constexpr int MinutesPerSample = 10;
    MadeUpSave save = MadeUpSave::FullyBuilt(LastLevel);
    save.randomEvents = true;
    StartFrom(game, save);
    Figures figures;
    for (int minute = 1; minute <= minutes; ++minute) {
        PlayMinute(game, minute);
        RequireNoErrors(game);
        // The log has just been checked, and if it were kept, its growth would count as memory
        // used by the game.
        game.log.clear();
        if (minute % MinutesPerSample == 0 || minute == minutes)
            figures.emplace_back(fmt::format("rss_mb_minute_{}", minute), ResidentMegabytes());
    }
    return ToJsonLine(figures);
}
