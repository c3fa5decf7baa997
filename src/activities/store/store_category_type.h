#pragma once

namespace wm {

/// The categories of the store window. The mythical-pet store has no tab.
enum class eStoreCategoryType : int {
    eSCT_None = 0,
    eSCT_Secret = 1,
    eSCT_Arena,
    eSCT_Master,
    eSCT_CrossLeague,
    eSCT_Consorita,
    eSCT_LotteryStore,
    eSCT_MythicalPet,
};

}  // namespace wm
