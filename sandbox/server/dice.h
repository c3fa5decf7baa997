#pragma once

#include <cstdint>
#include <random>

namespace wm::sandbox {

/// What a sandbox is seeded with unless its program says otherwise: every run of a test meets the same pets.
inline constexpr std::uint32_t kFixedDiceSeed = std::minstd_rand::default_seed;

/// The seed of every die that the features make from now on: talents, catches, encounters, gift bags. A
/// program sets it before its sandbox starts.
void SetDiceSeed(std::uint32_t seed);

/// A die seeded from `SetDiceSeed`, or from `kFixedDiceSeed`.
std::minstd_rand NewDice();

}  // namespace wm::sandbox
