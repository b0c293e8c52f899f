#include "engine/ui/drawing/UiCover.h"

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace {

/// In pixels. Edges that were snapped to a pixel are off by less than this.
constexpr float Tolerance = 0.01f;

bool Spans(const Rect& rect, const Rect& screen)
{
    return rect.x <= screen.x + Tolerance && rect.Max().x >= screen.Max().x - Tolerance;
}

std::optional<Rect> FindCover(const ShownPart& part, const Rect& screen)
{
    auto* graphic = part.alpha == 1 && part.space.IsUpright() ? dynamic_cast<Graphic*>(part.component) : nullptr;
    if (!graphic || !Spans(part.space.ToScreen(graphic->GetRect()), screen))
        return std::nullopt;
    UiMesh mesh(nullptr, Canvas::GetScaleFactor());
    mesh.Reset(part.space);
    Log::Guard([&] { graphic->OnPopulateMesh(mesh); });
    const Rect cover = part.space.ToScreen(mesh.solid).Intersect(part.clip);
    return Spans(cover, screen) && cover.height > 0 ? std::optional(cover) : std::nullopt;
}

} // namespace

Rect FindUncoveredBand(const std::vector<ShownPart>& parts)
{
    const Rect screen = Canvas::GetPixelRect();
    // The bottom and the top of each cover.
    std::vector<std::pair<float, float>> covers;
    for (const ShownPart& part : parts) {
        if (const std::optional<Rect> cover = FindCover(part, screen))
            covers.emplace_back(std::ceil(cover->y - Tolerance), std::floor(cover->Max().y + Tolerance));
    }
    float bottom = screen.y;
    float top = screen.Max().y;
    // Each round takes in at least one more of a stack of covers.
    for (std::size_t round = 0; round < covers.size(); ++round) {
        for (const auto& [from, to] : covers) {
            bottom = from <= bottom ? std::max(bottom, to) : bottom;
            top = to >= top ? std::min(top, from) : top;
        }
    }
    return {screen.x, bottom, screen.width, std::max(top - bottom, 0.0f)};
}
