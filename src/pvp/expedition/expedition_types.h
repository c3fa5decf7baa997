/*
 * Numbers the expedition's difficulties from 1, leaving 0 for none.
 */
#pragma once

#include <cstdint>

namespace wm {

enum class eExpeditionDiffcultyType : std::uint32_t {
    eEDT_None = 0,
    eEDT_Normal = 1,
    eEDT_Hell = 2,
    eEDT_SuperHell = 3,
};

}  // namespace wm
