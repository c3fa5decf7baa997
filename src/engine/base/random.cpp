/*
 * Every draw takes from one Mersenne Twister, seeded from the system on first use; after Seed, the
 * same calls repeat their results.
 */
#include "engine/base/random.h"

#include <random>

namespace wm::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Range(int low, int high) {
    // The distribution includes its upper bound, hence high - 1: Range(0, 3) gives 0, 1 or 2.
    return high > low ? std::uniform_int_distribution(low, high - 1)(Generator()) : low;
}

int Between(int low, int high) {
    return high > low ? std::uniform_int_distribution(low, high)(Generator()) : low;
}

float Range(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace wm::Random
