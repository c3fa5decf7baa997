#pragma once

#include <cstdint>

/// The shared generator, for play and show; not for keys. Main thread only.
namespace wm::Random {

void Seed(std::uint32_t seed);

/// From `low` up to but without `high`; `low` when the range is empty.
int Range(int low, int high);

/// From `low` to `high`, both included; `low` when `high` is below it.
int Between(int low, int high);
float Range(float low, float high);

}  // namespace wm::Random
