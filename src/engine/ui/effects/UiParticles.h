#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

#include <vector>

struct UiSpace;

/// A fountain of small spinning pictures from the middle of the rectangle. Deactivation clears it.
class UiParticles : public Graphic {
public:
    /// Without one the particles are confetti.
    Sprite sprite;
    /// Each particle takes one at random; with none they have the graphic's colour.
    std::vector<Color> palette;
    /// How many Play() emits.
    int burst = 8;
    float size = 64;
    float lifetime = 0.9f;
    float speed = 800;
    /// Degrees to either side of straight up.
    float spread = 40;
    float gravity = 2000;

    UiParticles() { raycastTarget = false; }

    void Play() { Emit(burst); }
    void Emit(int count);
    int GetParticleCount() const { return static_cast<int>(particles.size()); }

    void OnPopulateMesh(UiMesh& mesh) override;

protected:
    void Update() override;
    void OnDisable() override { particles.clear(); }

private:
    struct Particle {
        Vec2 velocity;
        float spin;
        float scale;
        Color color;
        float age = 0;
    };

    UiSpace GetFlight(const Particle& particle) const;

    std::vector<Particle> particles;
};
