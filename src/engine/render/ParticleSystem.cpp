/*
 * Runs bursts of particles whose paths follow from their age alone. Play adds particles and
 * enables the system, Update ages them and disables it once the last has expired, and GetPoses
 * works out each place afresh.
 */
#include "engine/render/ParticleSystem.h"

#include "base/Random.h"
#include "base/time/Clock.h"
#include "engine/scene/Transform.h"

#include <cmath>

void ParticleSystem::Play()
{
    RandomSource& random = Random::Effects();
    for (int i = 0; i < count; ++i) {
        // Each particle lands at random within its own slice of the circle; with a count of 8 a
        // slice is 45 degrees.
        const float angle = 2 * Pi * (static_cast<float>(i) + random.Value()) / static_cast<float>(count);
        const Vec3 velocity{std::cos(angle) * spread, rise * random.Range(0.75f, 1.1f), std::sin(angle) * spread};
        const Vec3 spin{random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f), 0};
        particles.push_back({GetTransform().GetPosition(), velocity, spin});
    }
    SetEnabled(true);
}

std::vector<Mat4> ParticleSystem::GetPoses() const
{
    std::vector<Mat4> poses;
    for (const auto& [origin, velocity, spin, age] : particles) {
        const Vec3 position = origin + velocity * age - Vec3(0, gravity * age * age / 2, 0);
        // Full size for two thirds of the lifetime, then down to 0: with a fifth of it left, the
        // scale is 0.6.
        const float scale = Clamp01(3 * (1 - age / lifetime));
        poses.push_back(Compose(position, Euler(spin * age), Vec3(scale)));
    }
    return poses;
}

void ParticleSystem::Update()
{
    for (Particle& particle : particles)
        particle.age += Clock::DeltaTime();
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    SetEnabled(IsPlaying());
}

void ParticleSystem::OnDisable()
{
    Listed::OnDisable();
    // Otherwise a burst cut short would carry on when the system is next enabled.
    particles.clear();
}
