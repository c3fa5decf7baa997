/*
 * Emits, moves and draws the particles of one node. Play only arms the burst, the prewarm and the
 * delay; the work happens in Simulate, which emits first, then moves everything and drops what has
 * expired. Particles are held in world space or in the node's own, as worldSpace says, and
 * emission, movement, bounds and drawing must all agree on which. Submit changes no particle: it
 * works out size, colour and turn from each one's age.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kPrewarmStep = 0.1F;
constexpr float kLongestPrewarm = 30;
// Keeps the remainder taken at the end of a round defined when the duration is zero.
constexpr float kShortestRound = 0.01F;

// A burst of a few keeps at least one, so that no effect vanishes at a low quality.
int Thinned(int count, float density) {
    return count > 0 ? std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) * density))) : 0;
}

Vec2 RandomHeading() {
    const float angle = glm::radians(Random::Range(0.0F, 360.0F));
    return {std::cos(angle), std::sin(angle)};
}

// Evenly spread over the part of the unit sphere that lies above `lowestY`.
Vec3 RandomDirection(float lowestY) {
    // Bands of equal height on a sphere have equal area, so an even pick of y is already even over
    // the surface.
    const float y = Random::Range(lowestY, 1.0F);
    const Vec2 around = RandomHeading() * std::sqrt(std::max(0.0F, 1 - y * y));
    return {around.x, y, around.y};
}

template <class T>
T OverLife(const List<T>& steps, float age, T fallback) {
    if (steps.empty()) {
        return fallback;
    }
    const int last = steps.Count() - 1;
    // The steps are spaced evenly over the life: with three of them, an age of 0.25 gives position
    // 0.5, halfway from the first to the second. At age 1 the index is the last step itself, hence
    // the bound on the one after it.
    const float position = Clamp01(age) * static_cast<float>(last);
    const int index = static_cast<int>(position);
    return Lerp(steps[index], steps[std::min(index + 1, last)], position - static_cast<float>(index));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

WM_COMPONENT(ParticleSystem);

float FloatRange::Pick() const {
    return Random::Range(min, max);
}

void ParseField(std::string_view text, const FieldContext& context, FloatRange& value) {
    Vec2 ends;
    // A single number stands for both ends, so "5" is read as "5 5". Ends in the wrong order are
    // swapped: "8 2" becomes 2 to 8.
    ParseField(SplitNonEmpty(text).Count() == 1 ? Format("{0} {0}", text) : std::string(text), context, ends);
    value = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSystem::Play() {
    emitting = true;
    burstDue = true;
    prewarmDue = prewarm && loop;
    // Counts up from below zero, and nothing is emitted until it reaches zero. Particles already
    // alive are left alone.
    roundTime = -startDelay;
    owed = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // Left until now, since a node is usually placed only after it has been activated.
    if (std::exchange(prewarmDue, false)) {
        // The flag is cleared before this loop, or the inner calls would prewarm again without
        // end. A longest lifetime of 2 seconds takes about 20 steps, and any start delay runs down
        // within them.
        for (float warmed = 0; warmed < std::min(lifetime.max, kLongestPrewarm); warmed += kPrewarmStep) {
            Simulate(kPrewarmStep);
        }
    }
    if (emitting) {
        EmitOver(seconds);
    }
    Move(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so that two half steps slow a particle exactly as much as one whole step.
    const float slowing = std::exp(-drag * seconds);
    // World velocities were scaled by the node when emitted, so gravity has to be scaled to match.
    // In the node's own space, Submit's matrix does that for both, and the fall follows the node's
    // own down.
    const float fall = gravity * seconds * (worldSpace ? Scale() : 1);
    const Quat turn = AngleAxis(orbit * seconds, kUp);
    const Vec3 pivot = worldSpace ? node->Position() : Vec3();
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * slowing - kUp * fall;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (orbit != 0) {
            particle.position = pivot + turn * (particle.position - pivot);
            particle.velocity = turn * particle.velocity;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitOver(float seconds) {
    const float from = std::max(roundTime, 0.0F);
    roundTime += seconds;
    if (roundTime < 0) {
        return;
    }
    const float density = QualitySettings::Current().particleDensity;
    if (std::exchange(burstDue, false)) {
        Emit(Thinned(burst, density));
    }
    // The fraction left over is carried along: a rate of 30 over steps of a sixtieth owes 0.5 each
    // time, so every second step emits one. Without a loop, time past the duration earns nothing.
    owed += rate * density * ((loop ? roundTime : std::min(roundTime, duration)) - from);
    // Bounded before the cast to int, which is undefined for a float too large to fit.
    owed = owed > 0 ? std::min(owed, static_cast<float>(maxParticles)) : 0;
    Emit(static_cast<int>(owed));
    owed = glm::fract(owed);
    if (roundTime >= duration) {
        // The overshoot is kept so that rounds do not drift: 2.1 seconds into a round of 2 leaves
        // 0.1. The next burst comes with the following step, and the start delay is not repeated.
        roundTime = std::fmod(roundTime, std::max(duration, kShortestRound));
        emitting = loop;
        burstDue = true;
    }
}

Ray ParticleSystem::PickStart() const {
    switch (shape) {
        case EmitterShape::Cone: {
            // The square root spreads the starts evenly over the disc; without it they would crowd
            // at the centre.
            const Vec2 base = RandomHeading() * (radius * std::sqrt(Random::Range(0.0F, 1.0F)));
            return {{base.x, 0, base.y}, RandomDirection(std::cos(glm::radians(angle)))};
        }
        case EmitterShape::Ring: {
            const Vec2 heading = RandomHeading();
            const Vec3 outwards(heading.x, 0, heading.y);
            return {outwards * radius, outwards};
        }
        case EmitterShape::Box:
            return {box * Vec3{Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F),
                               Random::Range(-0.5F, 0.5F)},
                    kUp};
        case EmitterShape::Sphere:
            break;
    }
    const Vec3 direction = RandomDirection(-1);
    return {direction * radius, direction};
}

void ParticleSystem::Emit(int count) {
    // What does not fit under maxParticles is dropped for good, since EmitOver keeps only the
    // fraction owed.
    for (int made = 0; made < count && std::ssize(particles) < maxParticles; ++made) {
        const Ray start = PickStart();
        Particle& particle = particles.emplace_back();
        particle.position = start.origin;
        particle.velocity = start.direction * speed.Pick() + velocity;
        particle.startLifetime = particle.remainingLifetime = lifetime.Pick();
        particle.size = size.Pick();
        particle.rotation = rotation.Pick();
        particle.spin = spin.Pick();
        particle.tint = tints.empty() ? Color() : tints[Random::Range(0, tints.Count())];
        if (worldSpace) {
            // Converted once, at birth, so that later movement of the node does not drag the
            // particle along. The 0 leaves the node's position out of the velocity.
            particle.position = node->TransformPoint(particle.position);
            particle.velocity = Vec3(node->LocalToWorld() * Vec4(particle.velocity, 0));
        }
    }
}

float ParticleSystem::Scale() const {
    // The world length of the node's own y axis stands for the whole scale, so under an uneven
    // scale only y counts.
    return glm::length(node->LocalToWorld()[1]);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        bounds.Include(particle.position);
    }
    if (!worldSpace) {
        bounds = bounds.Transformed(node->LocalToWorld());
    }
    const float growth = sizes.empty() ? 1 : std::ranges::max(sizes.Items());
    // The box so far holds only centres. A square's corner lies about 0.71 of its size from the
    // centre, so a margin of the full largest size covers any turn.
    const float margin = size.max * growth * std::max(stretch, 1.0F) * Scale();
    return bounds.IsEmpty() ? bounds : Bounds{bounds.min - margin, bounds.max + margin};
}

void ParticleSystem::Submit(DrawList& list) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : node->LocalToWorld();
    const bool flat = facing == ParticleFacing::Ground;
    const Vec3 right = flat ? node->Right() : list.View().right;
    const Vec3 up = flat ? node->Forward() : list.View().up;
    const float halfScale = Scale() * 0.5F;
    const Color tint = SharedMaterial() ? SharedMaterial()->color : Color();

    list.BeginQuads(*this, texture.Get());
    for (const Particle& particle : particles) {
        // Simulate ends by dropping particles with no time left, so a startLifetime of zero does
        // not reach this division.
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const float half = particle.size * OverLife(sizes, age, 1.0F) * halfScale;
        float turn = glm::radians(particle.rotation);
        if (facing == ParticleFacing::Velocity) {
            const Vec3 motion(toWorld * Vec4(particle.velocity, 0));
            // Turns the quad's up onto the motion as seen in its plane: motion straight along
            // right gives -90 degrees, which makes quad.up point along right.
            turn += std::atan2(-glm::dot(motion, right), glm::dot(motion, up));
        }
        SpriteQuad quad;
        quad.center = Vec3(toWorld * Vec4(particle.position, 1));
        quad.right = (right * std::cos(turn) + up * std::sin(turn)) * half;
        quad.up = (up * std::cos(turn) - right * std::sin(turn)) * (half * stretch);
        quad.sprite = sprite;
        quad.color = Multiply(Multiply(OverLife(colors, age, Color()), particle.tint), tint);
        quad.additive = additive;
        list.AddQuad(quad);
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Renderable::Describe(fields);
    fields.Add("duration", duration);
    fields.Add("startDelay", startDelay);
    fields.Add("loop", loop);
    fields.Add("prewarm", prewarm);
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("burst", burst);
    fields.Add("rate", rate);
    fields.Add("maxParticles", maxParticles);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("angle", angle);
    fields.Add("box", box);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("velocity", velocity);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("orbit", orbit);
    fields.Add("worldSpace", worldSpace);
    fields.Add("colors", colors);
    fields.Add("sizes", sizes);
    fields.Add("tints", tints);
    fields.Add("sprite", sprite);
    fields.Add("texture", texture);
    fields.Add("additive", additive);
    fields.Add("facing", facing);
    fields.Add("stretch", stretch);
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    // Play does not remove old particles, so without this a node enabled again would show those
    // from before.
    Clear();
    Stop();
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    if (IsPlaying()) {
        Simulate(Time::DeltaTime());
    }
}

}  // namespace wm
