/*
 * Measures a large card screen in two ways: a frame that is stepped but not drawn after one text
 * has changed, and the drawing of a picture in which nothing has changed. Both build the same
 * list, which is launched and stepped once in its constructor, so the first layout is not timed.
 */
#include "engine/HeadlessRun.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/layout/LayoutGroups.h"

#include <benchmark/benchmark.h>

namespace {

/// A screen full of cards, beside enough hidden ones to make 5,000 objects.
class CardList : public HeadlessRun {
public:
    CardList()
    {
        Launch();
        GameObject& canvas = Canvas::Create(World::Current().GetSceneRoot(), "Canvas").GetObject();
        canvas.Add<Graphic>();
        canvas.Add<VerticalLayoutGroup>().spacing = 24;
        // A card is five objects, itself with two icons and two amounts, so 1,000 cards make the
        // 5,000. Only the first 14 stay active.
        for (int i = 0; i < 1000; ++i)
            AddCard(canvas).SetActive(i < 14);
        label = canvas.GetInChildren<TextLabel>();
        Step();
    }

    Ref<TextLabel> label;

private:
    static GameObject& AddCard(GameObject& list)
    {
        GameObject& card = list.AddChild("Card");
        card.Add<HorizontalLayoutGroup>().padding = Edges::All(24);
        auto& box = card.Add<RoundedBox>();
        box.corners = Corners::All(36);
        box.shadow = {{0, 0, 0, 0.2f}, 18, {0, -8}};
        for (int i = 0; i < 2; ++i) {
            auto& icon = card.AddChild("Icon").Add<Image>();
            icon.sprite = Sprite("currency/money");
            icon.GetRectTransform().SetSizeDelta({96, 96});
            card.AddChild("Amount").Add<TextLabel>().SetText("$1,250,000");
        }
        return card;
    }
};

void UiUndrawnFrameWithAChangedText(benchmark::State& state)
{
    CardList list;
    for (int frame = 0; [[maybe_unused]] auto _ : state) {
        // Counting up gives the label a different text in every iteration, so no frame can profit
        // from an unchanged one.
        list.label->SetText(std::to_string(++frame));
        list.Step();
    }
}
BENCHMARK(UiUndrawnFrameWithAChangedText)->Unit(benchmark::kMillisecond);

void UiPicture(benchmark::State& state)
{
    CardList list;
    // One picture before the loop keeps the costs of the very first drawing out of the
    // measurement.
    Application::Current().Draw();
    for ([[maybe_unused]] auto _ : state)
        Application::Current().Draw();
}
BENCHMARK(UiPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
