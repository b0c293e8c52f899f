/*
 * Builds a round gauge from stacked images that share one centre, and offers it both as an Element
 * and as a Template with the same layout. The ParameterWidgetView gets the images and the sector
 * sprites.
 */
#include "scenes/screens/parameters/GaugeLayout.h"

#include "engine/ui/graphics/Image.h"
#include "scenes/ui/Elements.h"
#include "screens/parameters/ParameterWidgetView.h"

namespace {

Element Ring(Color color, float size)
{
    // A filled image can show a part of the ring, as the levels need.
    return Icon("gauges/ring", size).Tint(color).With<Image>([](Image& ring) { ring.type = ImageType::Filled; });
}

Element GaugeLayout(ParameterWidgetView& view, float size)
{
    view.sector3 = Sprite("gauges/sectors_3");
    view.sector4 = Sprite("gauges/sectors_4");
    view.sector5 = Sprite("gauges/sectors_5");
    view.sector6 = Sprite("gauges/sectors_6");
    view.sector7 = Sprite("gauges/sectors_7");
    // The blue ring covers the gold one, so gold shows just where it reaches further. With blue
    // filled to 0.4 and gold to 0.6, the stretch between them is gold.
    return Stack(Ring(Theme::Track, size), Ring(Theme::Gold, size).Into(view.holdingLevelImage),
        Ring(Theme::Primary, size).Into(view.levelImage), Icon("gauges/sectors_3", size).Into(view.sectorLevelImage),
        Icon("", 0.54f * size).Into(view.icon))
        .Fill(Theme::Card, FullyRound)
        .Size(size, size);
}

} // namespace

Element Gauge(float size)
{
    return View<ParameterWidgetView>("Gauge", [size](auto& view) { return GaugeLayout(view, size); });
}

Template<ParameterWidgetView> GaugeTemplate(float size)
{
    return ViewTemplate<ParameterWidgetView>("Gauge", [size](auto& view) { return GaugeLayout(view, size); });
}
