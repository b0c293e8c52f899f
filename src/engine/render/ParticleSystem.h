#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Listed.h"

/// A fountain of small tumbling meshes that shrink away. It is enabled only while some are in the air.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    SharedMesh mesh;
    int count = 8;
    float lifetime = 1.1f;
    /// Starting speeds, upwards and outwards.
    float rise = 9;
    float spread = 2.5f;
    float gravity = 14;

    /// Throws `count` more particles from where the object stands.
    void Play();
    bool IsPlaying() const { return !particles.empty(); }

    /// The world matrix of each particle.
    std::vector<Mat4> GetPoses() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        /// Degrees a second.
        Vec3 spin;
        float age = 0;
    };

    std::vector<Particle> particles;
};
