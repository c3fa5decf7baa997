/*
 * Sells one bundle a day by remembering the day of the last purchase. BuyPartnerBundle checks the
 * product and that day, stamps today, gives the contents and then tells the client. IsBoughtToday
 * serves both the check and the flag that the client sees, so the two agree. A new day opens the
 * offer again without any reset, because the stored day no longer equals today.
 */
#include "sandbox/features/partner_offer.h"

#include "activities/charge/charge_config.h"
#include "protocol/activity/pay_reward.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/tables.h"

// The partner bundle: sold once a day through its product, with diamonds and seeds in it.
namespace wm::sandbox {
namespace {

// FillOffer shows these amounts and BuyPartnerBundle gives them, so the offer and the goods change
// together.
constexpr std::uint32_t kBundleDiamonds = 120;
constexpr std::uint32_t kBundleItem = 100001;
constexpr std::uint32_t kBundleCount = 10;

struct PartnerDay {
    static constexpr char kSection[] = "partner_offer";
    // Stands for no purchase yet; it has to differ from any day that Today returns.
    std::int64_t boughtOn = -1;
};
WM_SANDBOX_SAVED(PartnerDay, boughtOn);

bool IsBoughtToday(Session& session) {
    return RoleOf(session).Section<PartnerDay>().boughtOn == Today(session.Server());
}

void FillOffer(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> offer = MakeYearActivity(session, eActivityType::eATT_Tolvek);
    const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
    entry->atyRwdId = 1;
    entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Diamond, kBundleDiamonds));
    entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, kBundleItem, kBundleCount));
    offer->msgAtyRwdItem.push_back(entry);
    list.msgAtyInfos.push_back(offer);
}

void SendOffer(Session& session) {
    MSG::MsgTolvekRewardInfoSync sync;
    sync.isTodayBuyed = IsBoughtToday(session);
    session.Send(MSG_TOLVEK_REWARD_INFO_SYNC, sync);
}

WM_SANDBOX_ACTIVITY(FillOffer);
WM_SANDBOX_HOOK(EnterWorld, SendOffer);

}  // namespace

void BuyPartnerBundle(Session& session, std::uint32_t chargeId) {
    const Ref<ChargeConfig> product =
        Table<ChargeConfig>(session.Server(), "charge").GetConfig(chargeId, false);
    // The row is tested for null before its type is read. Any of the three cases ends the call
    // with no message to the client.
    if (!product || product->ChargeType != eChargeItemType::eCIT_TolvekReward || IsBoughtToday(session)) {
        return;
    }
    // Stamped before SendOffer, which reads it back for isTodayBuyed.
    RoleOf(session).Section<PartnerDay>().boughtOn = Today(session.Server());
    GiveCurrency(session, eCurrencyType::eCT_Diamond, kBundleDiamonds);
    GiveItem(session, kBundleItem, kBundleCount);
    session.Send(MSG_CHARGE_TOLVEKREWARD_INFO_SYNC, MSG::MsgChargeTolvekRewardInfoSync());
    SendOffer(session);
}

}  // namespace wm::sandbox
