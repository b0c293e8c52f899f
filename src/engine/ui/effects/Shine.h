#pragma once

#include "engine/ui/Graphic.h"

/// A slanted band of light that sweeps across a graphic, over everything in its object.
class Shine : public UiComponent {
public:
    /// By default the target graphic of the object's button, or else the first graphic in the object.
    Ref<Graphic> target;
    /// Where the band is, from 0 (off the left) to 1 (off the right).
    float effectFactor = 0;
    float duration = 0.8f;
    bool loop = false;
    /// Seconds between sweeps.
    float loopDelay = 0;
    float brightness = 0.55f;

    /// Starts a sweep, unless one is under way.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    /// The graphic that the band crosses right now, if any.
    Graphic* GetLitGraphic() const;
    /// Turns that graphic's silhouette into the band.
    void ShapeBand(UiMesh& silhouette, const Rect& rect) const;

protected:
    void Update() override;

private:
    bool playing = false;
    float pause = 0;
};
