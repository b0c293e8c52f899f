/*
 * Moves a band of light over a graphic by advancing one factor from 0 to 1. Update advances it in
 * unscaled time, GetLitGraphic names the graphic while the factor is strictly between the ends,
 * and ShapeBand cuts the silhouette to match.
 */
#include "engine/ui/effects/Shine.h"

#include "base/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>

namespace {

constexpr Vec2 SweepDirection{0.92f, -0.39f};
constexpr float HalfWidthShare = 0.16f;

} // namespace

void Shine::Play()
{
    if (!std::exchange(playing, true))
        effectFactor = pause = 0;
}

void Shine::Stop()
{
    playing = false;
    effectFactor = 0;
}

Graphic* Shine::GetLitGraphic() const
{
    if (effectFactor <= 0 || effectFactor >= 1)
        return nullptr;
    const Button* button = GetObject().Get<Button>();
    Graphic* lit = target || !button ? target.Get() : button->targetGraphic.Get();
    if (!lit)
        lit = GetObject().GetInChildren<Graphic>();
    return lit && lit->IsActiveAndEnabled() ? lit : nullptr;
}

void Shine::ShapeBand(UiMesh& silhouette, const Rect& rect) const
{
    const float span = glm::dot(glm::abs(SweepDirection), rect.Size());
    const float halfWidth = span * HalfWidthShare;
    // At 0 and 1 the band lies just outside the rectangle. For 100 by 100 the span is 131 and the
    // half width about 21, so the middle travels about 173.
    const float middle = glm::dot(SweepDirection, rect.Center()) + (effectFactor - 0.5f) * (span + 2 * halfWidth);
    for (UiVertex& vertex : silhouette.vertices)
        vertex.color = White.WithAlpha(vertex.color.a * brightness);
    silhouette.Cut(SweepDirection, middle - halfWidth, halfWidth * 0.8f);
    // The flipped normal keeps what lies before the far edge.
    silhouette.Cut(-SweepDirection, -middle - halfWidth, halfWidth * 0.8f);
}

void Shine::Update()
{
    if (!playing)
        return;
    const float seconds = Clock::UnscaledDeltaTime();
    if (pause > 0) {
        pause -= seconds;
        return;
    }
    effectFactor += seconds / duration;
    if (effectFactor >= 1) {
        effectFactor = 0;
        pause = loopDelay;
        // Without looping the pause is not counted down; Play resets it.
        playing = loop;
    }
}
