#include "sandbox/server/dice.h"

#include <atomic>

namespace wm::sandbox {
namespace {

// Set on one thread and read on the server's, which starts later.
std::atomic<std::uint32_t> diceSeed = kFixedDiceSeed;

}  // namespace

void SetDiceSeed(std::uint32_t seed) {
    diceSeed = seed;
}

std::minstd_rand NewDice() {
    return std::minstd_rand(diceSeed);
}

}  // namespace wm::sandbox
