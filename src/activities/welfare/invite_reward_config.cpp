/*
 * Fills the invite reward rows from their config tables and builds the reward list for entering a
 * code.
 */
#include "activities/welfare/invite_reward_config.h"

#include "items/reward_item.h"

namespace wm {

WM_CONFIG_TABLE(InviteRewardConfigMgr);
WM_CONFIG_TABLE(EnterInviteRewardConfigMgr);

void InviteRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PlayerNumber);
    // A row without a `Type` is read as the level kind; with `Param` also left at 0, each invitee
    // counts, since any level is at least 0.
    Type = static_cast<eInviteRewardType>(
        GetValueOr<std::uint32_t>("Type", static_cast<std::uint32_t>(eInviteRewardType::eIRT_Level)));
    Param = GetValueOr<std::uint32_t>("Param", 0);
    rwdCfgMgr.Load(*this);
}

void EnterInviteRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID);
    ItemId = GetList<std::uint32_t>("ItemId");
    ItemNumber = GetList<std::uint32_t>("ItemNumber");
}

RewardList EnterInviteRewardConfigMgr::GetRewardItemList() const {
    const Ref<EnterInviteRewardConfig> row = GetConfig(kRowId);
    // A missing row gives an empty list, so callers need no null check.
    return row ? RewardItem::PairItemRewards(row->ItemId, row->ItemNumber) : RewardList();
}

}  // namespace wm
