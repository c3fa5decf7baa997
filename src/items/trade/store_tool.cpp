/*
 * Answers two questions for the stores: whether goods are unlocked, asking GymMgr when the
 * condition is a passed gym, and whether the player's balance of a currency covers a cost.
 */
#include "items/trade/store_tool.h"

#include "items/currency/currency_mgr.h"
#include "pvp/gyms/gym_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

bool StoreTool::IsStoreUnlock(eStoreUnlockType type, std::uint32_t param1) {
    switch (type) {
        case eStoreUnlockType::eSUT_None:
            return true;
        case eStoreUnlockType::eSUT_PassGym:
            return GymMgr::Instance().IsPassedGymBySceneId(param1);
    }
    return false;
}

bool StoreTool::CheckCurrencyEnough(eCurrencyType currency, std::uint64_t cost) {
    // Holding exactly the cost is enough.
    if (CurrencyMgr::Instance().GetCurrencyNumber(currency) >= cost) {
        return true;
    }
    // Any other currency fails without a hint.
    if (currency == eCurrencyType::eCT_Gold) {
        HintsUI::Instance().ShowByMsgId("LackGold");
    } else if (currency == eCurrencyType::eCT_Diamond) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
    }
    return false;
}

}  // namespace wm
