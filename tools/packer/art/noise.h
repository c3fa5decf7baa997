#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace wm::art {

// A repeatable number from 0 to 1 for each pair: the same on every machine, unlike <random>'s distributions.
float Scatter(uint32_t index, uint32_t seed);

// Smooth value noise from -1 to 1, with features about one unit across.
float Noise(glm::vec3 point, uint32_t seed);

}  // namespace wm::art
