/*
 * Rewrites particle velocities each frame so that they circle an axis.
 */
#include "world/decoration/vortex.h"

#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(Vortex);

void Vortex::Describe(Fields& fields) {
    fields.Add("direction", direction);
    fields.Add("strength", strength);
    fields.Add("useCurve", useCurve);
    fields.Add("vortexOverLifetime", vortexOverLifetime);
}

void Vortex::LateUpdate() {
    if (strength == 0) {
        return;
    }
    const Vec3 axis = Normalized(direction);
    for (Particle& particle : node->Get<ParticleSystem>()->Particles()) {
        const float radius = glm::length(particle.position);
        // A particle at the origin has no direction to divide out, and keeps its velocity.
        if (radius == 0) {
            continue;
        }
        Vec3 swirl = strength * radius * Normalized(glm::cross(particle.position / radius, axis));
        if (useCurve) {
            // Evaluated by age, from 0 at birth to 1 at the end: 1 second left of 4 gives 0.75.
            swirl *= vortexOverLifetime.Evaluate(1 - particle.remainingLifetime / particle.startLifetime);
        }
        // Only the speed along the axis survives, so swirl does not pile up over frames.
        particle.velocity = axis * glm::dot(axis, particle.velocity) + swirl;
    }
}

}  // namespace wm
