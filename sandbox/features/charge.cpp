/*
 * Turns a paid product into everything it brings a role, and keeps the record of purchases and
 * cards. GrantPaidProduct finds the session and the product and hands them to Grant, which updates
 * the saved Charges section, pays the goods, passes the payment on to the other features and then
 * sends the syncs. The VIP level, the first-charge sets and the charged total are all worked out
 * from paidCents, so that field has to be raised before any of them is read. Cards are bought
 * through Grant but pay daily through the two collect handlers.
 */
#include "sandbox/features/charge.h"

#include <cmath>

#include "activities/charge/charge_config.h"
#include "activities/charge/first_charge_reward_config.h"
#include "activities/charge/month_card_config.h"
#include "config/const_value_config.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/month_card.pb.h"
#include "protocol/activity/vip.pb.h"
#include "sandbox/features/daily_gifts.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/day_pay.h"
#include "sandbox/features/festival.h"
#include "sandbox/features/growth_fund.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/luck_wheel.h"
#include "sandbox/features/one_pay.h"
#include "sandbox/features/paid_days.h"
#include "sandbox/features/partner_offer.h"
#include "sandbox/features/rank_events.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/task_rewards.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/tables.h"

// A product pays its diamonds, twice on its first purchase. The month cards run for thirty days and the
// forever card for good; each pays its diamonds once a day when collected, and each midnight tells an online
// role that a new day's diamonds wait. Every first-charge set whose total the role has paid is granted. The
// VIP level follows the total.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kCardDays = 30;
constexpr std::uint32_t kMonthCard = 100;
constexpr std::uint32_t kForeverCard = 101;
constexpr std::uint32_t kGoodMonthCard = 102;
constexpr std::uint32_t kCentsPerUnit = 100;
// The charged total counts money at ten gems a unit, as the pages show it; the diamond packs give about sixty
// gems for each unit of their price.
constexpr std::uint32_t kTotalUnitsPerPriceUnit = 6;

struct Charges {
    static constexpr char kSection[] = "charges";
    // By product ID, the number of purchases; Grant reads a count of 0 as the first one.
    OrderedMap<std::uint32_t, std::uint32_t> bought;

    /// In cents, so that the totals stay whole.
    std::uint32_t paidCents = 0;
    // The first-charge sets already granted, which keeps each from being granted twice.
    List<std::uint32_t> firstSets;

    /// By card type, the first day on which it no longer runs, and the last day it paid.
    OrderedMap<std::uint32_t, std::uint32_t> cardEnds;
    OrderedMap<std::uint32_t, std::uint32_t> cardPaid;
    bool hasForeverCard = false;
    std::uint32_t foreverPaid = 0;
};
WM_SANDBOX_SAVED(Charges, bought, paidCents, firstSets, cardEnds, cardPaid, hasForeverCard, foreverPaid);

Charges& ChargesOf(Session& session) {
    return RoleOf(session).Section<Charges>();
}

std::uint32_t Today(Session& session) {
    return static_cast<std::uint32_t>(sandbox::Today(session.Server()));
}

// Whole price units as a float, so 1234 cents become 12.34. Comparisons with table amounts add
// 0.001 to absorb float rounding, which is less than the one cent that could really be missing.
float PaidUnits(Session& session) {
    return static_cast<float>(ChargesOf(session).paidCents) / static_cast<float>(kCentsPerUnit);
}

// Maps a product to the card type that keys cardEnds, cardPaid and the MonthCard table. 0 means no
// monthly card, and the forever card falls there too because Grant handles it apart.
std::uint32_t CardTypeOf(std::uint32_t chargeId) {
    return chargeId == kMonthCard ? 1 : chargeId == kGoodMonthCard ? 2 : 0;
}

void SendChargeInfo(Session& session) {
    const Charges& charges = ChargesOf(session);
    MSG::MsgChargeUserInfoSync sync;
    for (const auto& [id, count] : charges.bought) {
        const auto bought = MakeRef<MSG::MsgChargeUserInfo>();
        bought->chargeId = id;
        bought->chargeNumber = count;
        sync.chargeInfo.push_back(bought);
    }
    sync.chargeCurrencyNumber = PaidTotal(session);
    sync.hadGetFirstChargeRwdCfgId = charges.firstSets;
    session.Send(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
}

void SendVip(Session& session) {
    MSG::MsgVipInfoSync sync;
    // The level is worked out afresh from the paid sum and stored nowhere, so it cannot drift from
    // it.
    sync.vipType = VipOf(session)->VIPType;
    sync.totalPayNumber = PaidUnits(session);
    session.Send(MSG_VIP_INFO_SYNC, sync);
}

void SendCards(Session& session) {
    const Charges& charges = ChargesOf(session);
    MSG::MsgMonthCardInfoSync sync;
    for (const std::uint32_t type : {1U, 2U}) {
        const auto card = MakeRef<MSG::MsgMonthDiamondInfo>();
        card->type = type;
        const std::uint32_t end = charges.cardEnds.Get(type);
        // The end day is not itself a card day: with an end of 130, day 100 shows 30 days left,
        // day 129 shows 1 and day 130 shows 0. The comparison also keeps the unsigned subtraction
        // from wrapping once the card has lapsed.
        card->leftDay = end > Today(session) ? end - Today(session) : 0;
        card->isTodayGetMonthDiamond = card->leftDay != 0 && charges.cardPaid.Get(type) == Today(session);
        sync.monthDiamond.push_back(card);
    }
    sync.haveBuyForeverCard = charges.hasForeverCard;
    sync.isTodayGetForeverDiamond = charges.hasForeverCard && charges.foreverPaid == Today(session);
    session.Send(MSG_MONTHCARD_INFO_SYNC, sync);
}

// The row is used without a check, so every name passed in must exist in the ConstValue table.
std::uint32_t ConstNumber(Session& session, const std::string& name) {
    return Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
        .GetConfig(name)
        ->GetUIntValue();
}

// Goes through all the sets, so one large payment can grant several at once. It relies on Grant
// having added the new payment already.
void GrantFirstSets(Session& session) {
    Charges& charges = ChargesOf(session);
    for (const auto& [id, set] :
         Table<FirstChargeRewardConfig>(session.Server(), "reward/firstchargereward").config) {
        if (charges.firstSets.Contains(id) || PaidUnits(session) + 0.001F < set->TotalChargeNumber) {
            continue;
        }
        if (set->PetItem != 0) {
            GiveItem(session, set->PetItem, 1);
        }
        // Items and numbers are parallel lists; the shorter one sets the end, so an item without a
        // number is not given.
        for (int place = 0; place < set->ItemId.Count() && place < set->ItemNumber.Count(); ++place) {
            GiveItem(session, set->ItemId[place], set->ItemNumber[place]);
        }
        charges.firstSets.push_back(id);
        MSG::MsgChargeFirstChargeRewardSync granted;
        granted.firstChargeRwdCfgId = id;
        session.Send(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, granted);
    }
}

void Grant(Session& session, const ChargeConfig& product) {
    Charges& charges = ChargesOf(session);
    // Read before the count is raised, otherwise no purchase would pass for the first. A product
    // of 60 diamonds gives 120 the first time and 60 after that.
    const std::uint32_t times = charges.bought.Get(product.ID);
    const std::uint32_t diamonds = times == 0 ? product.Diamond * 2 : product.Diamond;
    charges.bought.Set(product.ID, times + 1);
    // Rounds instead of cutting off, since a price such as 4.99 can come out just under 499 when
    // multiplied and would lose a cent.
    charges.paidCents += static_cast<std::uint32_t>(std::lround(product.Price * kCentsPerUnit));
    if (const std::uint32_t cardType = CardTypeOf(product.ID)) {
        // Buying early adds to the days left: on day 100 an end of 120 becomes 150, while a lapsed
        // end of 90 counts from today and becomes 130.
        const std::uint32_t end = std::max(charges.cardEnds.Get(cardType), Today(session));
        charges.cardEnds.Set(cardType, end + kCardDays);
        // Cards, the forever card and the growth fund have their own branches, so the doubled
        // diamonds computed above do not apply to them.
        const auto card = Table<MonthCardConfig>(session.Server(), "MonthCard").GetConfig(cardType, false);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, card ? card->BuyGetDiamond : 0);
    } else if (product.ID == kForeverCard) {
        charges.hasForeverCard = true;
        GiveCurrency(session, eCurrencyType::eCT_Diamond, ConstNumber(session, "ForeverCard_BuyGetDiamond"));
    } else if (product.ChargeType == eChargeItemType::eCIT_GrowthFund) {
        BuyGrowthFund(session);
    } else if (diamonds != 0) {
        GiveCurrency(session, eCurrencyType::eCT_Diamond, diamonds);
    }
    MSG::MsgChargeSuccessSync success;
    success.chargeId = product.ID;
    session.Send(MSG_CHARGE_SUCCESS_SYNC, success);
    // From here on every product takes the same path, whichever branch paid it.
    GrantFirstSets(session);
    AddTodaysPayment(session, product.Price);
    AddPaidDay(session);
    AddSinglePayment(session, product.Price);
    AddFestivalPayment(session, product.Price);
    // Passes the table's diamonds, not the amount doubled for a first purchase.
    EarnWheelDraws(session, product.Diamond);
    AddRaceTopUp(session, product.Price);
    BuyOpeningWeekGoods(session, product.ID);
    BuyDailyGift(session, product.ID);
    BuyPartnerBundle(session, product.ID);
    // The syncs come last so that they show the state after all the grants above.
    SendChargeInfo(session);
    SendVip(session);
    SendCards(session);
}

// A card's day pays its row's rewards and the activeness that the daily page shows with them.
void OnCollectMonth(Session& session, const MSG::MsgMonthCardGetMonthDiamondReq& request) {
    Charges& charges = ChargesOf(session);
    const auto card = Table<MonthCardConfig>(session.Server(), "MonthCard").GetConfig(request.type, false);
    // The type comes from the request, so it must have a table row, days left and no payment yet
    // today. A refusal still gets the reply and the sync below.
    if (card && charges.cardEnds.Get(request.type) > Today(session) &&
        charges.cardPaid.Get(request.type) != Today(session)) {
        // Marks the day first, so the closing SendCards reports it as collected.
        charges.cardPaid.Set(request.type, Today(session));
        PayQuietly(session, TaskRewardOf(card->rwdCfgMgr));
        AddActiveness(session, ConstNumber(session, request.type == CardTypeOf(kMonthCard)
                                                        ? "MonthCard_GetDailyActiviness"
                                                        : "GoodMonthCard_GetDailyActiviness"));
    }
    MSG::MsgMonthCardGetMonthDiamondRes reply;
    reply.type = request.type;
    session.Send(MSG_MONTHCARD_GET_MONTH_DIAMOND_RES, reply);
    SendCards(session);
}

void OnCollectForever(Session& session, const MSG::MsgMonthCardGetForeverDiamondReq&) {
    Charges& charges = ChargesOf(session);
    if (charges.hasForeverCard && charges.foreverPaid != Today(session)) {
        charges.foreverPaid = Today(session);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, ConstNumber(session, "ForeverCard_GetDiamond"));
        AddActiveness(session, ConstNumber(session, "ForeverCard_GetDailyActiviness"));
    }
    session.Send(MSG_MONTHCARD_GET_FOREVER_DIAMOND_RES, MSG::MsgMonthCardGetForeverDiamondRes());
    SendCards(session);
}

void SendCharges(Session& session) {
    SendChargeInfo(session);
    SendVip(session);
    SendCards(session);
    // The days left and the collected-today flags depend on the date, so they are sent again when
    // it changes.
    AtEveryMidnight(session, SendCards);
}

WM_SANDBOX_HOOK(EnterWorld, SendCharges);
WM_SANDBOX_HANDLER(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, OnCollectMonth);
WM_SANDBOX_HANDLER(MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ, OnCollectForever);

}  // namespace

// Starts from the first row without looking at its cost, so a role that has paid nothing still has
// a level. The scan then keeps the highest type the paid sum reaches, in whatever order the rows
// come: with costs of 0, 6 and 30, a sum of 10 gives the row that costs 6.
Ref<VipConfig> VipOf(Session& session) {
    const auto& levels = Table<VipConfig>(session.Server(), "Vip");
    Ref<VipConfig> reached = levels.GetFirstConfig();
    const float paid = PaidUnits(session);
    for (const auto& [level, row] : levels.config) {
        if (row->CostRMB <= paid + 0.001F && row->VIPType >= reached->VIPType) {
            reached = row;
        }
    }
    return reached;
}

void GrantPaidProduct(GameServer& server, std::uint64_t roleId, std::uint32_t chargeId) {
    // The lambda holds the parameters by reference, so it has to be finished before this function
    // returns.
    server.Run([&] {
        const Ref<Session> session = FindOnline(server, roleId);
        if (!session) {
            return;
        }
        if (const Ref<ChargeConfig> product = Table<ChargeConfig>(server, "charge").GetConfig(chargeId)) {
            Grant(*session, *product);
        }
    });
}

std::uint32_t PaidTotal(Session& session) {
    // Multiplies in 64 bits so that a large sum cannot overflow. Adding half the divisor rounds to
    // the nearest unit: 499 cents give 2994, then 3044, and so 30.
    const std::uint64_t units = std::uint64_t{ChargesOf(session).paidCents} * kTotalUnitsPerPriceUnit;
    return static_cast<std::uint32_t>((units + kCentsPerUnit / 2) / kCentsPerUnit);
}

}  // namespace wm::sandbox
