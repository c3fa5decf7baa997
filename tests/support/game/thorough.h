#pragma once

#include <cstdlib>

#include "engine/base/text.h"

namespace wm::test {

/// The random journeys run a short, fixed sample. With WILDMERE_SEED set they run in full, from that seed.
inline std::optional<std::uint32_t> ThoroughSeed() {
    const char* seed = std::getenv("WILDMERE_SEED");
    return seed ? std::optional(Parse<std::uint32_t>(seed)) : std::nullopt;
}

}  // namespace wm::test
