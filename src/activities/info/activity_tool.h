#pragma once

#include <cstdint>

#include "items/reward_item.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgActivityThingRewardItem;
}  // namespace MSG

namespace wm {

/// The kinds of thing in an activity's reward entries.
enum eActivityRewardType : std::uint32_t {
    eART_Nothing = 0,
    eART_Gold,
    eART_Diamond,
    eART_Power,
    eART_Rune,
    eART_Pet,
    eART_Item,
    eART_PetItemId,
    eART_Bike,
    eART_GiftBag,
    eART_RuneId,
    eART_ChooseRwdId,
    eART_LotteryEggPoint,
    eART_Fatigue,
    eART_FestivalPointRMB,
    eART_RuneLotteryEgg,
    eART_ArenaPoint,
    eART_PvpLeaguePoint,
    eART_CrossPvpPoint,
    eART_ConsortiaPoint,
    eART_LendaryPoint,
    eART_FestivalPointFree,
    eART_Cnt,
};

/// Turns the things of activity rewards into the client's rewards.
class ActivityTool {
public:
    using Things = List<Ref<MSG::MsgActivityThingRewardItem>>;

    /// None for a kind that is no reward.
    static Ref<RewardItem> GetAtyThingToRewardItem(const MSG::MsgActivityThingRewardItem& thing);

    /// Things that are no reward are left out, so that every place holds one.
    static RewardList GetRewardItemByThingList(const Things& things);

    /// The same, and a thing of an unknown kind is logged. Empty for no entry.
    static RewardList GetAtyRwdThingList(const Ref<MSG::MsgActivityRewardItem>& entry);
};

}  // namespace wm
