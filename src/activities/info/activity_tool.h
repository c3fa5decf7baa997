#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "items/reward_item.h"

namespace MSG {
struct MsgActivityInfo;
struct MsgActivityRewardItem;
struct MsgActivityThingRewardItem;
}  // namespace MSG

namespace wm {

enum class eActivityType : int;
struct ChooseRewardConfig;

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

    static RewardList GetAtyRwdItemByRwdType(const Ref<MSG::MsgActivityRewardItem>& entry,
                                             eRewardItemType kind);
    static Ref<RewardItem> GetAtyFirstRwdItemByRwdType(const Ref<MSG::MsgActivityRewardItem>& entry,
                                                       eRewardItemType kind);

    /// The rewards of that kind from every entry of the reward type, entries and things in order.
    static RewardList GetRwdItemList(const Ref<MSG::MsgActivityInfo>& activity, std::uint32_t rwdType,
                                     eRewardItemType kind);

    static List<std::uint32_t> GetPetIdList(const Ref<MSG::MsgActivityRewardItem>& entry);

    /// Every entry's pets, the strongest species first; a species without a row comes last.
    static List<std::uint32_t> GetPetIdList(const Ref<MSG::MsgActivityInfo>& activity);

    /// The rows that the entry's choose-one things name; rows that are missing are left out.
    static List<Ref<ChooseRewardConfig>> GetAtyRwdChooseRwdCfg(const Ref<MSG::MsgActivityRewardItem>& entry);

    /// The first entry whose range, bounds included, holds the rank.
    static Ref<MSG::MsgActivityRewardItem> GetRankRwdItemCfgPtr(
        const List<Ref<MSG::MsgActivityRewardItem>>& entries, std::uint32_t rank);

    /// The listed activity's start and end, in the device's time zone; empty when it is not listed.
    static std::string GetRemainTime(eActivityType type, std::string_view dateFormat);
};

}  // namespace wm
