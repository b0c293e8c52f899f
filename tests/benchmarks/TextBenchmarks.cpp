/*
 * Times three costs of localized text: presenting a sentence that has not changed, drawing a label
 * whose amount changes in every iteration, and switching a crowded screen from English to
 * Japanese. Each benchmark launches its own scene, adds texts to its canvas and builds their
 * meshes directly through Draw, so no renderer takes part. The language benchmark writes its own
 * tables to a temporary folder and makes that the resource root before it adds the components that
 * look up keys.
 */
#include "base/text/Utf8.h"
#include "engine/HeadlessRun.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/text/layout/ShapedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/drawing/UiMesh.h"
#include "localization/LocalizationService.h"
#include "localization/presentation/LocalizedTextPresenter.h"
#include "localization/presentation/UILocalization.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

struct TextScene : HeadlessRun {
    TextScene()
    {
        Launch();
        canvas = Canvas::Create(World::Current().GetSceneRoot(), "Canvas");
    }

    template <class Text>
    Text& Add()
    {
        auto& text = canvas->GetObject().AddChild("Text").Add<Text>();
        text.GetRectTransform().SetSizeDelta({800, 120});
        text.SetSizeRange(28, 42);
        return text;
    }

    static void Draw(TextGraphic& text)
    {
        UiMesh mesh(nullptr, 0.5f);
        text.OnPopulateMesh(mesh);
    }

    Ref<Canvas> canvas;
};

/// A table of 500 texts of 20 characters each, which go round an alphabet that starts at `first`.
std::string MakeTable(const std::string& language, char32_t first, int alphabetSize)
{
    std::string table = "Id," + language;
    for (int key = 0; key < 500; ++key) {
        table += fmt::format("\nkey_{},", key);
        // Row key_1 starts at letter 20, so an alphabet of 26 gives "uvwxyzab" and so on. With 400
        // characters the first 20 rows use each character once, and row 20 starts again at
        // `first`.
        for (int letter = 0; letter < 20; ++letter)
            Utf8::Append(table, first + (key * 20 + letter) % alphabetSize);
    }
    return table;
}

void PresentUnchangedText(benchmark::State& state)
{
    TextScene scene;
    const Ref<RichText> text = scene.Add<RichText>();
    const auto present = [&] {
        return LocalizedTextPresenter::Present(text, "English", "Your <b>bakery</b> kept earning while you were away.",
            LocalizedTextDirectionPolicy::Locale);
    };
    // Presented and drawn once up front, so that the first shaping is neither timed nor counted.
    present();
    TextScene::Draw(*text);
    const std::int64_t shapings = ShapedText::ShapingCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(present());
    // Setting a text does not shape it; drawing does. Without this last draw, a shaping that the
    // loop made necessary would not show up in the counter.
    TextScene::Draw(*text);
    state.counters["shapings"] = static_cast<double>(ShapedText::ShapingCount() - shapings);
}
BENCHMARK(PresentUnchangedText);

void DrawChangingAmount(benchmark::State& state)
{
    TextScene scene;
    auto& label = scene.Add<TextLabel>();
    int amount = 0;
    for (auto _ : state) {
        // Neighbouring amounts differ, as in "$0.0K", "$1.1K" and "$7.0K", and a text comes back
        // only after 7,000 iterations.
        label.SetText(fmt::format("${}.{}K", amount % 1000, amount % 7));
        TextScene::Draw(label);
        ++amount;
    }
}
BENCHMARK(DrawChangingAmount)->Unit(benchmark::kMicrosecond);

/// From English, with the Japanese font unloaded, until a crowded screen with 400 different characters is ready to
/// draw.
void ChangeLanguageToJapanese(benchmark::State& state)
{
    TextScene scene;
    const TemporaryFolder assets;
    // The fonts have to be located before SetRoot moves the root to the temporary folder, where
    // this link keeps them within reach.
    std::filesystem::create_symlink(Resources::Locate("LocalizationFonts"), assets.Path() / "LocalizationFonts");
    assets.Write("Localization/English.csv", MakeTable("English", U'a', 26));
    assets.Write("Localization/Japanese.csv", MakeTable("Japanese", U'一', 400));
    Resources::SetRoot(assets.Path());
    for (int key = 0; key < 60; ++key)
        scene.Add<RichText>().GetObject().Add<UILocalization>().Key = fmt::format("key_{}", key);

    for (auto _ : state) {
        // The way back to English and the wait after it stay out of the measured time.
        state.PauseTiming();
        LocalizationService::Instance()->Localization("English");
        scene.Wait(0.1);
        state.ResumeTiming();
        LocalizationService::Instance()->Localization("Japanese");
        scene.Step();
        for (RichText* text : scene.canvas->GetObject().GetAllInChildren<RichText>())
            TextScene::Draw(*text);
    }
}
BENCHMARK(ChangeLanguageToJapanese)->Unit(benchmark::kMillisecond);

} // namespace
