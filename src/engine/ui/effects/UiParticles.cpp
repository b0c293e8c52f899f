/*
 * Launches particles and draws them as small quads. A particle stores its launch values and an
 * age; Update advances the age and removes the expired, while GetFlight works out place and turn
 * from the age afresh, so nothing accumulates between frames.
 */
#include "engine/ui/effects/UiParticles.h"

#include "base/Random.h"
#include "base/time/Clock.h"
#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxParticles = 200;
constexpr float MaxSpin = 5;
// Shares of a particle's life.
constexpr float GrowingShare = 0.12f;
constexpr float FadingShare = 0.35f;
constexpr Vec2 ConfettiShape{0.4f, 0.22f};

} // namespace

void UiParticles::Emit(int count)
{
    RandomSource& random = Random::Effects();
    // Emission ends early at the particle limit, and the rest of the count is dropped.
    for (int i = 0; i < count && IsActiveAndEnabled() && GetParticleCount() < MaxParticles; ++i) {
        const float angle = Radians(random.Range(-spread, spread));
        // The angle is measured from straight up, hence sine for x and cosine for y.
        const Vec2 velocity = Vec2(std::sin(angle), std::cos(angle)) * speed * random.Range(0.6f, 1.0f);
        const Color tint = palette.empty() ? White : palette[random.Range(0, static_cast<int>(palette.size()))];
        particles.push_back({velocity, random.Range(-MaxSpin, MaxSpin), random.Range(0.75f, 1.0f), tint});
    }
}

void UiParticles::OnPopulateMesh(UiMesh& mesh)
{
    if (particles.empty())
        return;
    // Confetti uses an empty rectangle of texels, which is plain white; a sprite that is not found
    // draws nothing.
    const std::optional<Rect> texels = sprite ? mesh.FindSprite(sprite, size) : Rect{};
    if (!texels)
        return;
    // The longer side becomes 1, so 200 by 100 texels give (1, 0.5).
    const Vec2 shape = sprite ? texels->Size() / std::max(texels->width, texels->height) : ConfettiShape;
    for (const Particle& particle : particles) {
        const float life = particle.age / lifetime;
        const Vec2 half = shape * size * particle.scale * Clamp01(life / GrowingShare) / 2.0f;
        // Opaque until 0.65 of its life, then fading: at 0.825 the alpha is 0.175 / 0.35 = 0.5.
        const Color tint = color * particle.color * White.WithAlpha(Clamp01((1 - life) / FadingShare));
        mesh.AddRect(Rect::FromCorners(-half, half), tint, *texels);

        const UiSpace flight = GetFlight(particle);
        // The quad was added around zero, so its last four vertices turn about their own middle
        // before moving.
        for (auto vertex = mesh.vertices.end() - 4; vertex != mesh.vertices.end(); ++vertex)
            vertex->position = flight.ToScreen(vertex->position);
    }
}

UiSpace UiParticles::GetFlight(const Particle& particle) const
{
    const float age = particle.age;
    const Vec2 right{std::cos(particle.spin * age), std::sin(particle.spin * age)};
    // Gravity takes away g * t^2 / 2: with 2000 and an age of 0.5 that is 250 units.
    return {right, {-right.y, right.x}, GetRect().Center() + (particle.velocity - Vec2(0, gravity * age / 2)) * age};
}

void UiParticles::Update()
{
    for (Particle& particle : particles)
        particle.age += Clock::DeltaTime();
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
}
