#pragma once

namespace wm {

enum class eStoreUnlockType : int { eSUT_None, eSUT_PassGym };

}  // namespace wm
