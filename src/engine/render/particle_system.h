#pragma once

#include <vector>

#include "engine/render/particle_sprites.h"
#include "engine/render/renderable.h"

namespace wm {

/// Written in files as one number or two.
struct FloatRange {
    float Pick() const;

    float min = 0;
    float max = 0;
};

void ParseField(std::string_view text, const FieldContext& context, FloatRange& value);

enum class EmitterShape : int { Sphere, Cone, Ring, Box };
enum class ParticleFacing : int { Camera, Ground, Velocity };

/// In the system's space, or in the world for a `worldSpace` system.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color tint;
};

/// Emits, moves and draws particles; docs/models.md explains the fields. It starts afresh whenever it is
/// enabled.
class ParticleSystem : public Renderable {
public:
    /// Starts emitting from the beginning. Living particles stay.
    void Play();

    /// Stops emitting; living particles run their course.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }

    /// The time from `Play` until the last particle of one round has gone.
    float TotalDuration() const { return startDelay + duration + lifetime.max; }

    void Simulate(float seconds);
    std::vector<Particle>& Particles() { return particles; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    float duration = 1;
    float startDelay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnAwake = true;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    FloatRange lifetime{1, 1};
    FloatRange speed;
    FloatRange size{0.3F, 0.3F};
    FloatRange rotation;
    FloatRange spin;
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool worldSpace = false;

    List<Color> colors;
    List<float> sizes;
    List<Color> tints;
    ParticleSprite sprite = ParticleSprite::Glow;
    Ref<Texture> texture;
    float additive = 0;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;

private:
    void Move(float seconds);
    void EmitOver(float seconds);
    void Emit(int count);
    Ray PickStart() const;
    float Scale() const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    bool prewarmDue = false;

    // Negative during the delay.
    float roundTime = 0;
    float owed = 0;
};

}  // namespace wm
