/*
 * Keeps two counts per reward id, what can still be collected and what has been collected or
 * bought, and builds the festival's messages from them and from fixed tables. AddFestivalPayment
 * feeds a payment into the first count, CollectPoints turns it into points, and BuyBundle spends
 * those points. OnGet picks between the last two by the reward type. The whole state of a group is
 * sent on entering the world and after each request or payment.
 */
#include "sandbox/features/festival.h"

#include "protocol/activity/festival_pay.pb.h"
#include "sandbox/features/activity_steps.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

// The lantern festival: payments of a price earn festival points (reward type 0), and two stalls sell bundles
// for those points (reward types 1 and 2), each a number of times.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kPayGroup = 0;

struct PayReward {
    std::uint32_t id;
    float price;
    std::uint32_t points;
    std::uint32_t limit;
};

struct StallBundle {
    std::uint32_t group;
    std::uint32_t id;
    std::uint32_t price;
    std::uint32_t limit;
    std::uint32_t itemId;
    std::uint32_t count;
};

constexpr PayReward kPayRewards[] = {{1, 0.99F, 10, 3}, {2, 4.99F, 60, 2}, {3, 9.99F, 130, 1}};

// The first row reads: stall 1, id 10, 20 points, at most 5 times, 3 pieces of item 100100. Buying
// it all 5 times takes 100 points. A new row needs an id that no other row or payment reward uses.
constexpr StallBundle kBundles[] = {
    {1, 10, 20, 5, 100100, 3}, {1, 11, 60, 2, 100200, 2},  {1, 12, 120, 1, 100211, 2},
    {2, 20, 40, 3, 100001, 5}, {2, 21, 150, 1, 100215, 2},
};

// The position is the reward type, so the order must match `kPayGroup` and the groups of the
// bundles. The loops over groups also take their length from here.
constexpr const char* kGroupNames[] = {"Lantern Pay", "Lantern Stall", "Moon Stall"};

struct FestivalState {
    static constexpr char kSection[] = "festival";
    // `canGet` is used by payment rewards alone; for a bundle, `hadGet` is the number bought,
    // which is checked against its limit.
    OrderedMap<std::uint32_t, std::uint32_t> canGet;
    OrderedMap<std::uint32_t, std::uint32_t> hadGet;
};
WM_SANDBOX_SAVED(FestivalState, canGet, hadGet);

FestivalState& StateOf(Session& session) {
    return RoleOf(session).Section<FestivalState>();
}

// Ids are unique across the groups, so one map serves them all.
Ref<MSG::MsgFestivalPayInfoItem> ItemOf(const FestivalState& state, std::uint32_t id) {
    const auto item = MakeRef<MSG::MsgFestivalPayInfoItem>();
    item->rwdId = id;
    item->canGetNumber = state.canGet.Get(id);
    item->hadGetNumber = state.hadGet.Get(id);
    return item;
}

void FillFestival(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> festival = MakeYearActivity(session, eActivityType::eATYT_FestivalPay);
    for (const PayReward& reward : kPayRewards) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = kPayGroup;
        entry->atyRwdId = reward.id;
        // The conditions mean different things by group: here they are price, points and limit,
        // while a bundle below has its price in the first and its limit in the second.
        entry->condition1 = reward.price;
        entry->condition2 = static_cast<float>(reward.points);
        entry->condition3 = static_cast<float>(reward.limit);
        festival->msgAtyRwdItem.push_back(entry);
    }
    for (const StallBundle& bundle : kBundles) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = bundle.group;
        entry->atyRwdId = bundle.id;
        entry->condition1 = static_cast<float>(bundle.price);
        entry->condition2 = static_cast<float>(bundle.limit);
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, bundle.itemId, bundle.count));
        festival->msgAtyRwdItem.push_back(entry);
    }
    for (std::uint32_t group = 0; group < std::size(kGroupNames); ++group) {
        const auto desc = MakeRef<MSG::MsgActivityRwdTypeDesc>();
        desc->atyRwdType = group;
        desc->atyRwdTypeDesc = kGroupNames[group];
        festival->msgRwdTypeDesc.push_back(desc);
    }
    list.msgAtyInfos.push_back(festival);
    // The festival's HUD icon, which opens its window.
    list.msgAtyInfos.push_back(MakeYearActivity(session, eActivityType::eATYT_NewFestival));
}

// A group that does not exist produces a message with an empty list, which can happen because
// OnGet passes on the client's number.
void SendGroup(Session& session, std::uint32_t group) {
    const FestivalState& state = StateOf(session);
    MSG::MsgFestivalPayRewardTypeInfoRes sync;
    sync.rewardType = group;
    if (group == kPayGroup) {
        for (const PayReward& reward : kPayRewards) {
            sync.festivalPayItems.push_back(ItemOf(state, reward.id));
        }
    }
    for (const StallBundle& bundle : kBundles) {
        if (bundle.group == group) {
            sync.festivalPayItems.push_back(ItemOf(state, bundle.id));
        }
    }
    session.Send(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, sync);
}

void SendFestival(Session& session) {
    for (std::uint32_t group = 0; group < std::size(kGroupNames); ++group) {
        SendGroup(session, group);
    }
}

// Moves one reward from `canGet` to `hadGet` and pays its points. With two payments waiting for id
// 2, the first call leaves one and gives 60 points, and a third call returns false.
bool CollectPoints(Session& session, std::uint32_t id) {
    FestivalState& state = StateOf(session);
    for (const PayReward& reward : kPayRewards) {
        if (reward.id == id && state.canGet.Get(id) != 0) {
            state.canGet.Set(id, state.canGet.Get(id) - 1);
            state.hadGet.Set(id, state.hadGet.Get(id) + 1);
            GiveCurrency(session, eCurrencyType::eCT_FestivalPointRMB, reward.points);
            return true;
        }
    }
    return false;
}

bool BuyBundle(Session& session, std::uint32_t group, std::uint32_t id) {
    FestivalState& state = StateOf(session);
    for (const StallBundle& bundle : kBundles) {
        // The order matters: TakeCurrency runs only for the row that matches and is still below
        // its limit. Ids are unique, so at most one row gets that far, and a failed payment ends
        // in `false`.
        if (bundle.group != group || bundle.id != id || state.hadGet.Get(id) >= bundle.limit ||
            !TakeCurrency(session, eCurrencyType::eCT_FestivalPointRMB, bundle.price)) {
            continue;
        }
        state.hadGet.Set(id, state.hadGet.Get(id) + 1);
        GiveItem(session, bundle.itemId, bundle.count);
        return true;
    }
    return false;
}

void OnGet(Session& session, const MSG::MsgFestivalPayGetRwdReq& request) {
    const bool done = request.rwdType == kPayGroup ? CollectPoints(session, request.rwdId)
                                                   : BuyBundle(session, request.rwdType, request.rwdId);
    // Only a success is answered with a reply, but the group is sent either way, so the client's
    // counts are put right after a refusal too.
    if (done) {
        MSG::MsgFestivalPayGetRwdRes reply;
        reply.rwdType = request.rwdType;
        reply.rwdId = request.rwdId;
        session.Send(MSG_FESTIVALPAY_GETRWD_RES, reply);
    }
    SendGroup(session, request.rwdType);
}

WM_SANDBOX_ACTIVITY(FillFestival);
WM_SANDBOX_HOOK(EnterWorld, SendFestival);
WM_SANDBOX_HANDLER(MSG_FESTIVALPAY_GETRWD_REQ, OnGet);

}  // namespace

// Offers the payment to every reward row together with both counts and the row's limit. No points
// are given yet; the player has to collect them through OnGet.
void AddFestivalPayment(Session& session, float price) {
    FestivalState& state = StateOf(session);
    for (const PayReward& reward : kPayRewards) {
        EarnAtPrice(state.canGet, state.hadGet, reward.id, reward.price, reward.limit, price);
    }
    SendGroup(session, kPayGroup);
}

}  // namespace wm::sandbox
