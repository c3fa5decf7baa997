/*
 * Hashes integers into repeatable numbers, and blends the numbers at the eight corners of a unit
 * cell into smooth noise.
 */
#include "packer/art/noise.h"

namespace wm::art {
namespace {

uint32_t Mix(uint32_t value) {
    value = (value ^ value >> 16) * 0x7feb352dU;
    value = (value ^ value >> 15) * 0x846ca68bU;
    return value ^ value >> 16;
}

float LatticeValue(glm::ivec3 cell, uint32_t seed) {
    const glm::uvec3 bits(cell);
    return Scatter(Mix(Mix(bits.x) + bits.y) + bits.z, seed) * 2 - 1;
}

}  // namespace

float Scatter(uint32_t index, uint32_t seed) {
    constexpr float kRange = 1 << 24;
    // The shift keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Mix(index + Mix(seed + 1)) >> 8) / kRange;
}

float Noise(glm::vec3 point, uint32_t seed) {
    const glm::ivec3 cell(glm::floor(point));
    // The easing is flat at both ends, so neighbouring cells meet without a crease.
    const glm::vec3 ease = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const glm::vec3 weight = glm::mix(1.0f - ease, ease, glm::vec3(step));
        sum += weight.x * weight.y * weight.z * LatticeValue(cell + step, seed);
    }
    return sum;
}

}  // namespace wm::art
