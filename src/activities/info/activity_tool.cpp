#include "activities/info/activity_tool.h"

#include "core/debug_log.h"
#include "protocol/activity/activity.pb.h"

namespace wm {
namespace {

using enum eRewardItemType;

struct AmountKind {
    eActivityRewardType thing;
    eRewardItemType reward;
};

// Things whose first number is an amount.
constexpr AmountKind kAmountKinds[] = {
    {eART_Gold, eRTT_Gold},
    {eART_Diamond, eRTT_Diamond},
    {eART_Power, eRTT_Power},
    {eART_LotteryEggPoint, eRTT_LotteryEggPoint},
    {eART_Fatigue, eRTT_Fatigue},
    {eART_FestivalPointRMB, eRTT_FestivalPointRMB},
    {eART_ArenaPoint, eRTT_ArenaPoint},
    {eART_PvpLeaguePoint, eRTT_PvpLeaguePoint},
    {eART_CrossPvpPoint, eRTT_CrossPvpPoint},
    {eART_ConsortiaPoint, eRTT_ConsortiaPoint},
    {eART_LendaryPoint, eRTT_LendaryPoint},
    {eART_FestivalPointFree, eRTT_FestivalPointFree},
};

// Things that name one thing by its id.
constexpr AmountKind kIdKinds[] = {
    {eART_PetItemId, eRTT_PetItem},
    {eART_Bike, eRTT_Bike},
    {eART_GiftBag, eRTT_GiftBag},
};

template <std::size_t N>
const AmountKind* FindKind(const AmountKind (&kinds)[N], std::uint32_t thing) {
    for (const AmountKind& kind : kinds) {
        if (kind.thing == thing) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace

Ref<RewardItem> ActivityTool::GetAtyThingToRewardItem(const MSG::MsgActivityThingRewardItem& thing) {
    const std::uint32_t type = thing.atyThingRwdType;
    if (const AmountKind* kind = FindKind(kAmountKinds, type)) {
        return MakeRef<RewardItem>(kind->reward, 0, thing.thingParam1);
    }
    if (const AmountKind* kind = FindKind(kIdKinds, type)) {
        return MakeRef<RewardItem>(kind->reward, thing.thingParam1, 0);
    }
    switch (type) {
        case eART_Rune:
        case eART_RuneId:
            return MakeRef<RewardItem>(eRTT_Rune, thing.thingParam1, thing.thingParam2, thing.thingParam3,
                                       thing.thingParam4);
        case eART_Pet: {
            const auto pet = MakeRef<RewardItem>(eRTT_Pet, thing.thingParam1, 1);
            pet->param1 = thing.thingParam2;
            return pet;
        }
        case eART_Item:
            return MakeRef<RewardItem>(eRTT_Item, thing.thingParam1, thing.thingParam2);
        default:
            return nullptr;
    }
}

RewardList ActivityTool::GetRewardItemByThingList(const Things& things) {
    RewardList rewards;
    for (const Ref<MSG::MsgActivityThingRewardItem>& thing : things) {
        if (const Ref<RewardItem> reward = GetAtyThingToRewardItem(*thing)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

RewardList ActivityTool::GetAtyRwdThingList(const Ref<MSG::MsgActivityRewardItem>& entry) {
    RewardList rewards;
    if (!entry) {
        return rewards;
    }
    for (const Ref<MSG::MsgActivityThingRewardItem>& thing : entry->atyThingRwdItem) {
        if (thing->atyThingRwdType == eART_Nothing) {
            continue;
        }
        if (const Ref<RewardItem> reward = GetAtyThingToRewardItem(*thing)) {
            rewards.push_back(reward);
        } else {
            DebugLog::LogFormat("atytype: {0} rwdid: {1} no aty thing type -> {2}", entry->atyRwdType,
                                entry->atyRwdId, thing->atyThingRwdType);
        }
    }
    return rewards;
}

}  // namespace wm
