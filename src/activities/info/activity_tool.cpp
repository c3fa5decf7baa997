/*
 * Translates the server's activity reward messages into RewardItem objects and picks out the pets,
 * choose-one rows, rank entries and date text that callers ask for. GetAtyThingToRewardItem maps a
 * single thing, and the list methods build on it: an entry becomes a list, which is then filtered
 * by kind and, for a whole activity, joined over its entries. The methods keep no state; config
 * rows and the activity list are looked up in their managers at call time. A null entry or
 * activity gives an empty result.
 */
#include "activities/info/activity_tool.h"

#include "activities/info/activity_info_mgr.h"
#include "core/date_time.h"
#include "core/debug_log.h"
#include "engine/base/format.h"
#include "items/rewards/choose/choose_reward_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/activity/activity.pb.h"

namespace wm {
namespace {

using enum eRewardItemType;

// Pairs a message kind with a client kind; the table that holds the pair decides whether
// thingParam1 is read as an amount or as an id.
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

// Returns a pointer into the table itself, which stays valid because both tables are constants
// with static storage. Null means that the kind is not in this table, and the caller goes on to
// its next case.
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

// Tries the amount table, then the id table, then the kinds that use more than one parameter. Gold
// with thingParam1 500 becomes (eRTT_Gold, 0, 500), while a bike with thingParam1 7 becomes
// (eRTT_Bike, 7, 0).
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
            // A pet comes as a single one, so thingParam2 goes into param1 and not into the
            // amount.
            const auto pet = MakeRef<RewardItem>(eRTT_Pet, thing.thingParam1, 1);
            pet->param1 = thing.thingParam2;
            return pet;
        }
        case eART_Item:
            return MakeRef<RewardItem>(eRTT_Item, thing.thingParam1, thing.thingParam2);
        // Empty slots, choose-one things and eART_RuneLotteryEgg end here, as does a number that
        // the enum lacks.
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
        // Skipped before the conversion, which would give null for an empty slot too and fill the
        // log.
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

// Converts the whole entry first and filters afterwards, so the kind is compared with the client's
// rwdType, not with the message's atyThingRwdType.
RewardList ActivityTool::GetAtyRwdItemByRwdType(const Ref<MSG::MsgActivityRewardItem>& entry,
                                                eRewardItemType kind) {
    return GetAtyRwdThingList(entry).FindAll(
        [&](const Ref<RewardItem>& reward) { return reward->rwdType == kind; });
}

Ref<RewardItem> ActivityTool::GetAtyFirstRwdItemByRwdType(const Ref<MSG::MsgActivityRewardItem>& entry,
                                                          eRewardItemType kind) {
    const RewardList rewards = GetAtyRwdItemByRwdType(entry, kind);
    return rewards.empty() ? nullptr : rewards.front();
}

RewardList ActivityTool::GetRwdItemList(const Ref<MSG::MsgActivityInfo>& activity, std::uint32_t rwdType,
                                        eRewardItemType kind) {
    RewardList rewards;
    if (!activity) {
        return rewards;
    }
    for (const Ref<MSG::MsgActivityRewardItem>& entry : activity->msgAtyRwdItem) {
        // Several entries may share a reward type, so the loop goes on after a match.
        if (entry->atyRwdType == rwdType) {
            rewards.Append(GetAtyRwdItemByRwdType(entry, kind));
        }
    }
    return rewards;
}

List<std::uint32_t> ActivityTool::GetPetIdList(const Ref<MSG::MsgActivityRewardItem>& entry) {
    List<std::uint32_t> ids;
    for (const Ref<RewardItem>& pet : GetAtyRwdItemByRwdType(entry, eRTT_Pet)) {
        ids.push_back(pet->id);
    }
    return ids;
}

// Gathers the ids entry by entry before sorting; a pet that occurs in two entries stays in the
// list twice.
List<std::uint32_t> ActivityTool::GetPetIdList(const Ref<MSG::MsgActivityInfo>& activity) {
    List<std::uint32_t> ids;
    if (!activity) {
        return ids;
    }
    for (const Ref<MSG::MsgActivityRewardItem>& entry : activity->msgAtyRwdItem) {
        ids.Append(GetPetIdList(entry));
    }
    // A fixed key for a missing species keeps the order strict.
    const auto strength = [](std::uint32_t id) -> std::int64_t {
        const Ref<PetConfig> row = PetConfigMgr::Instance().GetConfig(static_cast<int>(id));
        return row ? static_cast<std::int64_t>(row->GetSumValue(ePetType::ePT_Normal)) : -1;
    };
    // Each key is worked out once, which spares the comparison its config lookups. Sums of 300 and
    // 120 and a missing row give the keys 300, 120 and -1, and the ids leave in that order.
    List<std::pair<std::int64_t, std::uint32_t>> keyed;
    for (const std::uint32_t id : ids) {
        keyed.push_back({strength(id), id});
    }
    keyed.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
    ids.clear();
    for (const auto& [key, id] : keyed) {
        ids.push_back(id);
    }
    return ids;
}

List<Ref<ChooseRewardConfig>> ActivityTool::GetAtyRwdChooseRwdCfg(
    const Ref<MSG::MsgActivityRewardItem>& entry) {
    List<Ref<ChooseRewardConfig>> rows;
    if (!entry) {
        return rows;
    }
    for (const Ref<MSG::MsgActivityThingRewardItem>& thing : entry->atyThingRwdItem) {
        if (thing->atyThingRwdType != eART_ChooseRwdId) {
            continue;
        }
        // One thing can name up to four rows, and 0 marks an unused parameter. The parameters 12,
        // 0, 15, 0 give rows 12 and 15 when both exist; an id named twice gives its row twice.
        for (const std::uint32_t id :
             {thing->thingParam1, thing->thingParam2, thing->thingParam3, thing->thingParam4}) {
            if (id == 0) {
                continue;
            }
            if (const Ref<ChooseRewardConfig> row = ChooseRewardConfigMgr::Instance().GetConfig(id)) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

Ref<MSG::MsgActivityRewardItem> ActivityTool::GetRankRwdItemCfgPtr(
    const List<Ref<MSG::MsgActivityRewardItem>>& entries, std::uint32_t rank) {
    const auto place = static_cast<float>(rank);
    return entries.Find([&](const Ref<MSG::MsgActivityRewardItem>& entry) {
        // With the ranges 1 to 1, 2 to 10 and 11 to 50, rank 10 fails the first on its upper bound
        // and is caught by the second.
        return entry->condition1 <= place && entry->condition2 >= place;
    });
}

// The result is two dates joined by a hyphen, not a countdown. The present time plays no part, so
// a listed activity that has ended still gives its text.
std::string ActivityTool::GetRemainTime(eActivityType type, std::string_view dateFormat) {
    const Ref<MSG::MsgActivityInfo> activity =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    if (!activity) {
        return {};
    }
    return Format("{0}-{1}", DateTime::FromUnixSeconds(activity->startTimestamp).ToString(dateFormat),
                  DateTime::FromUnixSeconds(activity->endTimestamp).ToString(dateFormat));
}

}  // namespace wm
