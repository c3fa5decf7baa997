#pragma once

namespace wm {

/// Which currencies the currency bar shows.
enum class eCurrencyUIType : int {
    eCUIT_Normal,
    eCUIT_Arena,
    eCUIT_PvpLeague,
    eCUIT_Festival,
    eCUIT_Consortia,
    eCUIT_CrossLeague,
    eCUIT_ConsortiaTechPoint,
    eCUIT_LotteryStorePoint,
    eCUIT_WarToken,
    eCUIT_Stylish,
};

}  // namespace wm
