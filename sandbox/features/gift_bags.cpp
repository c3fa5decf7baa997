/*
 * Counts a role's purchases of each bag, for the day and in total, and sells a bag only while the
 * day's count allows it. BagsOf is the way to these counts for both buying and sending, since it
 * first clears the day's map when the server's day has changed. A sale takes the diamonds, raises
 * both counts, gives the contents, and then sends the reply and the new counts.
 */
#include "activities/welfare/gift_bag_config.h"
#include "config/reward_config_mgr.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/gift_bag.pb.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/welfare_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/tables.h"

// Gift bags sold for diamonds, each within its day's limit; the counts start again each day.
namespace wm::sandbox {
namespace {

struct GiftBags {
    static constexpr char kSection[] = "giftBags";
    std::uint32_t day = 0;
    OrderedMap<std::uint32_t, std::uint32_t> today;
    OrderedMap<std::uint32_t, std::uint32_t> total;
};
WM_SANDBOX_SAVED(GiftBags, day, today, total);

GiftBags& BagsOf(Session& session) {
    GiftBags& bags = RoleOf(session).Section<GiftBags>();
    // No timer is needed: the first access on another day clears the map. The total is left alone.
    if (bags.day != ServerDay(session)) {
        bags.day = ServerDay(session);
        bags.today.clear();
    }
    return bags;
}

void SendBags(Session& session) {
    const GiftBags& bags = BagsOf(session);
    MSG::MsgGiftBagInfoSync sync;
    // Walks the totals, so a bag bought on an earlier day is still listed after the day's map was
    // cleared.
    for (const auto& [id, count] : bags.total) {
        const auto info = MakeRef<MSG::MsgGiftBagInfo>();
        info->cfgId = id;
        info->dayBuyCnt = bags.today.Get(id);
        info->totalBuyCnt = count;
        sync.giftBagInfos.push_back(info);
    }
    session.Send(MSG_GIFTBAG_INFO_SYNC, sync);
}

MSG::MsgGiftBagBuyInfo ContentsOf(const GiftBagConfig& bag) {
    MSG::MsgGiftBagBuyInfo contents;
    contents.power = bag.Power;
    contents.gold = bag.Gold;
    contents.diamond = bag.Diamond;
    contents.giftBagId = bag.ID;
    // Stops at the shorter list: three ids with two numbers give two items.
    for (int place = 0; place < bag.ItemId.Count() && place < bag.ItemNumber.Count(); ++place) {
        const auto item = MakeRef<MSG::MsgGiftBagItemInfo>();
        item->itemId = bag.ItemId[place];
        item->itemNumber = bag.ItemNumber[place];
        contents.itemInfo.push_back(item);
    }
    return contents;
}

void OnBuy(Session& session, const MSG::MsgGiftBagDiamondBuyReq& request) {
    GiftBags& bags = BagsOf(session);
    const auto bag = Table<GiftBagConfig>(session.Server(), "giftbag").GetConfig(request.giftBagCfgId, false);
    // A DayBuyCnt of 0 means no limit. With 2, a bag passes at counts 0 and 1 and is refused at 2.
    const bool withinDay = bag && (bag->DayBuyCnt == 0 || bags.today.Get(bag->ID) < bag->DayBuyCnt);
    // The payment is tried last, so a refused bag costs nothing. A refusal is answered with the
    // counts alone.
    if (!withinDay || !TakeCurrency(session, eCurrencyType::eCT_Diamond, bag->CostDiamond)) {
        SendBags(session);
        return;
    }
    bags.today.Set(bag->ID, bags.today.Get(bag->ID) + 1);
    bags.total.Set(bag->ID, bags.total.Get(bag->ID) + 1);
    MSG::MsgGiftBagDiamondBuyRes reply;
    reply.giftBagCfgId = bag->ID;
    reply.giftBagInfo = MakeRef<MSG::MsgGiftBagBuyInfo>(ContentsOf(*bag));
    // What is given here must match what ContentsOf tells the client.
    RewardConfigMgr given;
    given.GetGold = bag->Gold;
    given.GetDiamond = bag->Diamond;
    given.GetPower = bag->Power;
    given.ItemId = bag->ItemId;
    given.ItemNumber = bag->ItemNumber;
    GiveRewardBlock(session, given);
    session.Send(MSG_GIFTBAG_DIAMONDBUY_RES, reply);
    SendBags(session);
}

void OnInfo(Session& session, const MSG::MsgGiftBagInfoReq&) {
    SendBags(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendBags);
WM_SANDBOX_HANDLER(MSG_GIFTBAG_DIAMONDBUY_REQ, OnBuy);
WM_SANDBOX_HANDLER(MSG_GIFTBAG_INFO_REQ, OnInfo);

}  // namespace
}  // namespace wm::sandbox
