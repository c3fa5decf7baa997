/*
 * Keeps two pools on the role that refill with time, and handles buying, claiming, spending and
 * gifts. No clock tick adds points: PoolOf works out what the elapsed time has earned whenever a
 * pool is asked for, so reads and changes here go through it. A change is followed by SendPool or
 * SendStamina, which sends the new state and sets a timer for the next point. The pools live in
 * the role's saved section, while the timer counts belong to the session.
 */
#include "sandbox/features/stamina.h"
#include "sandbox/features/daily_tasks.h"

#include "config/const_value_config.h"
#include "items/stamina/stamina_config.h"
#include "pets/tables/character_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/system/stamina.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/level.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"

namespace wm::sandbox {
namespace {

using enum Stamina;

// One pool as it is saved. The value alone is out of date as soon as time passes; it has to be
// read together with since, which PoolOf does.
struct Pool {
    std::uint32_t value = 0;

    /// When the wait for the next point began.
    std::uint32_t since = 0;

    // The day that bought and claimed belong to. Both are emptied when PoolOf finds that it has
    // passed.
    std::int64_t day = 0;
    std::uint32_t bought = 0;
    // Ids of the claim windows already used today, whether claimed for free or for diamonds.
    List<std::uint32_t> claimed;
};
WM_SANDBOX_SAVED(Pool, value, since, day, bought, claimed);

struct Pools {
    static constexpr char kSection[] = "stamina";
    Pool power;
    Pool fatigue;
};
WM_SANDBOX_SAVED(Pools, power, fatigue);

/// Counts each pool's syncs, so that only the timer of the latest acts.
struct Timers {
    // The number of the latest sync of each pool. A timer carries the number it was started with
    // and does nothing once the two differ.
    OrderedMap<Stamina, int> latest;
};

// What the role's level, and for Power also its VIP row, allow: the value at which refilling
// stops, and the time that one point takes in the units of the server's clock.
struct Rules {
    std::uint32_t most;
    std::uint32_t interval;
};

Ref<CharacterConfig> LevelRow(Session& session) {
    return Table<CharacterConfig>(session.Server(), "Character").GetConfig(RoleOf(session).level);
}

std::uint32_t Constant(Session& session, const std::string& name) {
    return Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
        .GetConfig(name)
        ->GetUIntValue();
}

// Read afresh at each call, so a new level or VIP row counts from the next look at the pool. The
// VIP extra raises the cap of Power alone.
Rules RulesOf(Session& session, Stamina kind) {
    const Ref<CharacterConfig> row = LevelRow(session);
    return kind == Power ? Rules{row->MaxPower + VipOf(session)->PowerUpLimit, row->PowerRestoreInterval}
                         : Rules{row->MaxFatigue, row->FatigueRestoreInterval};
}

/// Brought up to the present. A new role's has been filling for ever.
Pool& PoolOf(Session& session, Stamina kind) {
    Pools& pools = RoleOf(session).Section<Pools>();
    Pool& pool = kind == Power ? pools.power : pools.fatigue;
    const Rules rules = RulesOf(session, kind);
    const std::uint32_t now = session.Server().Now();
    // A start that lies ahead of the clock is pulled back to now. The subtraction below is
    // unsigned and would otherwise wrap round to a huge wait and fill the pool.
    pool.since = std::min(pool.since, now);
    const std::uint32_t points = Divide(now - pool.since, rules.interval);
    // Refilling stops at the cap, but a pool that gifts have lifted above it keeps the surplus.
    // With a cap of 100, a value of 95 and 8 points due gives 100, while 130 stays 130.
    pool.value = std::max(pool.value, std::min(pool.value + points, rules.most));
    // The start moves on by whole intervals, so the part of a wait already served isn't lost. With
    // an interval of 300 and 700 elapsed, 2 points are added, the start moves by 600 and 100 still
    // count towards the third. A full pool saves up no time: its start is now, so the first wait
    // after spending is a whole one.
    pool.since = pool.value >= rules.most ? now : pool.since + points * rules.interval;
    return ForToday(pool, session.Server(), [](Pool& stale) {
        stale.bought = 0;
        stale.claimed.clear();
    });
}

// The two sync messages differ in the name of their value field, so the caller passes a pointer to
// that member; the other fields have the same names in both.
template <class Sync>
void SendInfo(Session& session, MsgTypes type, std::uint32_t Sync::* value, const Pool& pool,
              std::uint32_t wait) {
    Sync sync;
    sync.*value = pool.value;
    sync.todayBuyCnt = pool.bought;
    sync.addLeftTime = wait;
    session.Send(type, sync);
}

/// Sends it again when the next point is due.
void SendPool(Session& session, Stamina kind) {
    const Pool& pool = PoolOf(session, kind);
    const Rules rules = RulesOf(session, kind);
    // PoolOf leaves less than one interval, but the clock is read again here and may have moved
    // on. The bound keeps the wait at 1 or more while the pool isn't full, since 0 tells that
    // nothing is coming. With an interval of 300 and 100 waited, 200 is sent.
    const std::uint32_t waited = std::min(session.Server().Now() - pool.since, rules.interval - 1);
    const std::uint32_t wait = pool.value < rules.most ? rules.interval - waited : 0;
    if (kind == Power) {
        SendInfo(session, MSG_POWER_INFO_SYNC, &MSG::MsgPowerInfoSync::powerVal, pool, wait);
    } else {
        SendInfo(session, MSG_FATIGUE_INFO_SYNC, &MSG::MsgFatigueInfoSync::fatigueVal, pool, wait);
    }
    // Each sync makes the timers before it stale. Without this, every purchase or gift would start
    // one more chain of timers, each sending the pool again and again.
    const int timer = ++session.State<Timers>().latest[kind];
    if (wait > 0) {
        session.After(wait, [kind, timer](Session& later) {
            // By the time the timer fires the session may have no role, and PoolOf needs one.
            if (later.State<Timers>().latest[kind] == timer && FindRole(later)) {
                SendPool(later, kind);
            }
        });
    }
}

// Lists all windows of the table, claimed or not, so the client gets the whole picture each time
// and not just a change.
template <class Sync, class Info, class Row>
void SendClaims(Session& session, MsgTypes type, Stamina kind,
                const ConfigTable<std::uint32_t, Row>& windows) {
    Sync sync;
    for (const std::uint32_t id : windows.config.Keys()) {
        const auto info = MakeRef<Info>();
        info->id = id;
        info->isGet = PoolOf(session, kind).claimed.Contains(id);
        sync.timeFreshInfo.push_back(info);
    }
    session.Send(type, sync);
}

const ConfigTable<std::uint32_t, PowerConfig>& PowerWindows(Session& session) {
    return Table<PowerConfig>(session.Server(), "power");
}

const ConfigTable<std::uint32_t, FatigueConfig>& FatigueWindows(Session& session) {
    return Table<FatigueConfig>(session.Server(), "fatigue");
}

// The claim lists go out along with the pools, so this is the one to call when a claim has
// changed; SendPool is enough when only a value or the purchase count has.
void SendStamina(Session& session) {
    SendPool(session, Power);
    SendPool(session, Fatigue);
    SendClaims<MSG::MsgPowerTimeFreshSync, MSG::MsgPowerTimeFreshInfo>(session, MSG_POWER_TIME_FRESH_SYNC,
                                                                       Power, PowerWindows(session));
    SendClaims<MSG::MsgFatigueTimeFreshSync, MSG::MsgFatigueTimeFreshInfo>(
        session, MSG_FATIGUE_TIME_FRESH_SYNC, Fatigue, FatigueWindows(session));
}

bool PayDiamonds(Session& session, std::uint32_t price) {
    return TakeCurrency(session, eCurrencyType::eCT_Diamond, price);
}

bool Buy(Session& session, Stamina kind, std::uint32_t allowed, std::uint32_t price, std::uint32_t amount) {
    Pool& pool = PoolOf(session, kind);
    // The limit is tested first, so a role that has used up its purchases isn't charged.
    if (pool.bought >= allowed || !PayDiamonds(session, price)) {
        return false;
    }
    // Counted before GiveStamina, because the sync sent from there already carries today's number
    // of purchases.
    ++pool.bought;
    GiveStamina(session, kind, amount);
    return true;
}

/// Free while the window is open, and for diamonds once it has closed.
bool Claim(Session& session, Stamina kind, const ClaimWindowConfig& window, std::uint32_t amount, bool pays) {
    Pool& pool = PoolOf(session, kind);
    const std::uint32_t hour = HourOfDay(session.Server());
    if (pool.claimed.Contains(window.ID)) {
        return false;
    }
    // Paying is the last test of the late claim, so no diamonds go for a window that is already
    // claimed or hasn't closed yet. The free claim needs the window to be open at this hour.
    if (pays ? !window.HasClosedAt(hour) || !PayDiamonds(session, window.CostDiamond)
             : !window.IsOpenAt(hour)) {
        return false;
    }
    pool.claimed.push_back(window.ID);
    // Added without regard to the cap, as with gifts; PoolOf won't cut it back.
    pool.value += amount;
    SendStamina(session);
    return true;
}

void OnBuyPower(Session& session, const MSG::MsgPowerBuyReq&) {
    // The price row follows from the purchases made so far today, so it must be found before Buy
    // raises that count.
    const Ref<PowerBuyConfig> row =
        FindDailyPrice(Table<PowerBuyConfig>(session.Server(), "powerbuy"), PoolOf(session, Power).bought);
    MSG::MsgPowerBuyRes reply;
    reply.getPower = row->GetPower;
    if (Buy(session, Power, VipOf(session)->BuyPowerCnt, row->CostDiamond, reply.getPower)) {
        session.Send(MSG_POWER_BUY_RES, reply);
        CountDailyTask(session, DailyTaskType::eDTT_BuyPower);
    }
}

void OnBuyFatigue(Session& session, const MSG::MsgFatigueBuyReq&) {
    // Unlike Power, each purchase of the day costs and gives the same, as the amounts come from
    // constants.
    MSG::MsgFatigueBuyRes reply;
    reply.getFatigue = Constant(session, "BuyAddFatigue");
    // A refused purchase gets no reply from here; after a successful one the pool's sync goes out
    // before the reply.
    if (Buy(session, Fatigue, Constant(session, "DayBuyFatigueMaxNumber"),
            Constant(session, "BuyFatigueCostDiamond"), reply.getFatigue)) {
        session.Send(MSG_FATIGUE_BUY_RES, reply);
    }
}

void ClaimPower(Session& session, std::uint32_t id, bool pays) {
    const Ref<PowerConfig> window = PowerWindows(session).GetConfig(id);
    // The free and the late claim share this path, and pays picks both the rule in Claim and the
    // type of the reply.
    if (Claim(session, Power, *window, window->PowerNumber, pays)) {
        MSG::MsgPowerGetPowerRes reply;
        reply.id = id;
        session.Send(pays ? MSG_POWER_GET_POWER_USE_DIAMOND_RES : MSG_POWER_GET_POWER_RES, reply);
    }
}

void OnClaimPower(Session& session, const MSG::MsgPowerGetPowerReq& request) {
    ClaimPower(session, request.id, false);
}

void OnClaimPowerLate(Session& session, const MSG::MsgPowerGetPowerUseDiamondReq& request) {
    ClaimPower(session, request.id, true);
}

void OnClaimFatigue(Session& session, const MSG::MsgFatigueGetFatigueReq& request) {
    const Ref<FatigueConfig> window = FatigueWindows(session).GetConfig(request.id);
    if (Claim(session, Fatigue, *window, window->FatigueNumber, request.isUseDiamond)) {
        MSG::MsgFatigueGetFatigueRes reply;
        reply.id = request.id;
        reply.isUseDiamond = request.isUseDiamond;
        session.Send(MSG_FATIGUE_GET_FATIGUE_RES, reply);
    }
}

bool UsePowerItem(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq& request,
                  MSG::MsgItemUseResult&) {
    // Several items used at once are given as one sum: a Param1 of 50 and 3 items make 150.
    GiveStamina(session, Power, Truncate<std::uint32_t>(item.Param1) * request.itemNumber);
    return true;
}

void RefreshOnLevelChange(Session& session) {
    MSG::MsgPlayerChangeLvSync& change = LevelChange(session);
    const bool rose = change.toLv > change.fromLv;
    // These two must be read before the gifts below, and the last two after them, so that the
    // message shows the change from old to new.
    change.fromPower = PoolOf(session, Power).value;
    change.fromFatigue = PoolOf(session, Fatigue).value;
    // When the level hasn't risen the gift is 0, but the call is still needed: it sends the pool
    // again, with the wait worked out by the present level's cap and interval.
    GiveStamina(session, Power, rose ? LevelRow(session)->AddPower : 0);
    GiveStamina(session, Fatigue, rose ? LevelRow(session)->AddFatigue : 0);
    change.toPower = PoolOf(session, Power).value;
    change.toFatigue = PoolOf(session, Fatigue).value;
}

template <Stamina kind>
void SetCommand(Session& session, const GmArguments& arguments) {
    // May go above the cap, where refilling pauses until the value has dropped below it.
    PoolOf(session, kind).value = arguments.Number(0);
    SendPool(session, kind);
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendStamina);
WM_SANDBOX_HOOK(LevelChanged, RefreshOnLevelChange);
WM_SANDBOX_HANDLER(MSG_POWER_BUY_REQ, OnBuyPower);
WM_SANDBOX_HANDLER(MSG_FATIGUE_BUY_REQ, OnBuyFatigue);
WM_SANDBOX_HANDLER(MSG_POWER_GET_POWER_REQ, OnClaimPower);
WM_SANDBOX_HANDLER(MSG_POWER_GET_POWER_USE_DIAMOND_REQ, OnClaimPowerLate);
WM_SANDBOX_HANDLER(MSG_FATIGUE_GET_FATIGUE_REQ, OnClaimFatigue);
WM_SANDBOX_ITEM_USE(eIT_Addpower, UsePowerItem);
WM_SANDBOX_GM(setpower, SetCommand<Power>);
WM_SANDBOX_GM(setfatigue, SetCommand<Fatigue>);

}  // namespace

void GiveStamina(Session& session, Stamina kind, std::uint32_t amount) {
    // PoolOf must credit the elapsed time before the gift is added. With 90 of 100, 5 points due
    // and a gift of 20 the result is 115; added first, the gift would put the pool over the cap
    // and the 5 points would be lost.
    PoolOf(session, kind).value += amount;
    SendPool(session, kind);
}

bool TakeStamina(Session& session, Stamina kind, std::uint32_t amount) {
    Pool& pool = PoolOf(session, kind);
    // Tested against the value that PoolOf has just refilled, so points earned since the last sync
    // can be spent. A refusal sends nothing and leaves the value alone, which as an unsigned
    // number would wrap if it went below 0.
    if (pool.value < amount) {
        return false;
    }
    pool.value -= amount;
    SendPool(session, kind);
    return true;
}

}  // namespace wm::sandbox
