#pragma once

namespace wm {

enum class eFishingState : int {
    eFS_None,

    /// Cast, waiting for a bite.
    eFS_Start,
    eFS_Hook
};

}  // namespace wm
