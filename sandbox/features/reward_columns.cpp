/*
 * Pays a table row's gold and diamonds, then its items, pairing ids and numbers by place; an id
 * without a number, or the reverse, is passed over.
 */
#include "sandbox/features/reward_columns.h"

#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"

namespace wm::sandbox {

void GiveRewardColumns(Session& session, const RewardConfigMgr& rewards) {
    GiveCurrency(session, eCurrencyType::eCT_Gold, rewards.GetGold);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, rewards.GetDiamond);
    for (int place = 0; place < rewards.ItemId.Count() && place < rewards.ItemNumber.Count(); ++place) {
        GiveItem(session, rewards.ItemId[place], rewards.ItemNumber[place]);
    }
}

}  // namespace wm::sandbox
