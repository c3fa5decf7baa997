/*
 * Spends a role's draws on prizes and opens boxes by the total it has drawn, with all progress in
 * one `WheelState` that the code reaches through `StateOf`. A spin, an opened box and a purchase
 * that earns draws each change that state and end in `SendWheel`, so the client's counts follow.
 * Prizes and boxes are known by their places in two tables, and `AddLuckWheel` publishes the same
 * numbering that the draw and box handlers use. The tables, the ids and the handlers must
 * therefore change together.
 */
#include "sandbox/features/luck_wheel.h"

#include <algorithm>

#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "app/values/value_type.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/luck_wheel.pb.h"
#include "protocol/system/value.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/values.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"

// The luck wheel: sixteen prizes and five boxes. Each role starts with a few draws and earns more by buying
// diamonds; its spins follow a fixed sequence, so that a journey sees the same prizes. The wins list holds
// two wanderers' and the role's own.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kYearSeconds = 365 * 86400;
// Granted once, when `StateOf` first meets the role's state, and not again on a new day.
constexpr std::uint32_t kStartingDraws = 12;
constexpr std::uint32_t kDiamondsPerDraw = 60;
// Limits only the draws earned by purchases; the starting draws and `luckdraws` do not count
// towards it, and neither does spending.
constexpr std::uint32_t kDailyCap = 20;
constexpr std::uint32_t kLuckPerDraw = 10;
constexpr std::uint32_t kTenDraws = 10;
constexpr std::uint32_t kPrizeGroup = 0;
constexpr std::uint32_t kBoxGroup = 1;
constexpr std::size_t kMostWins = 30;

// `id` matters for items alone: gold and diamonds leave it 0 and carry their amount in `count`.
struct Thing {
    eActivityRewardType kind;
    std::uint32_t id;
    std::uint32_t count;
};

// A prize's id is its place counted from 1, so the 1000 gold is prize 1. The `wins` list holds
// these ids, so moving a row changes what past wins show.
constexpr Thing kPrizes[] = {
    {eART_Gold, 0, 1000},   {eART_Item, 100100, 2}, {eART_Diamond, 0, 10},  {eART_Item, 100200, 1},
    {eART_Gold, 0, 3000},   {eART_Item, 100121, 1}, {eART_Item, 600002, 1}, {eART_Diamond, 0, 50},
    {eART_Gold, 0, 2000},   {eART_Item, 100101, 2}, {eART_Item, 100201, 1}, {eART_Item, 100300, 2},
    {eART_Diamond, 0, 100}, {eART_Item, 100001, 3}, {eART_Item, 600000, 1}, {eART_Item, 100402, 1},
};

// `draws` is compared with the role's whole total, not the day's spins, and opening a box spends
// none of it.
struct Box {
    std::uint32_t draws;
    Thing thing;
};

constexpr Box kBoxes[] = {{5, {eART_Gold, 0, 5000}},
                          {15, {eART_Item, 100402, 1}},
                          {30, {eART_Diamond, 0, 100}},
                          {50, {eART_Item, 600001, 1}},
                          {80, {eART_Item, 600000, 2}}};
// Five boxes take the ids 101 to 105, clear of the prize ids 1 to 16.
constexpr std::uint32_t kFirstBoxId = 101;

// `leftDraw` falls as the role spins, while `drawn` only grows: it is both the position in the
// prize sequence and the measure that opens boxes.
struct WheelState {
    static constexpr char kSection[] = "luckWheel";
    // Tells a new role from one that has used up its draws, since `leftDraw` is 0 for both.
    bool started = false;
    std::uint32_t leftDraw = 0;
    std::uint32_t luckPoint = 0;
    std::uint32_t drawn = 0;
    std::int64_t day = -1;
    std::uint32_t drawnToday = 0;
    std::uint32_t earnedToday = 0;
    List<std::uint32_t> boxes;
    // Prize ids, oldest first.
    List<std::uint32_t> wins;
};
WM_SANDBOX_SAVED(WheelState, started, leftDraw, luckPoint, drawn, day, drawnToday, earnedToday, boxes, wins);

// Clears the day's two counts alone; unspent draws, the total drawn, luck points, opened boxes and
// wins carry over.
void StartDay(WheelState& state) {
    state.drawnToday = 0;
    state.earnedToday = 0;
}

WheelState& StateOf(Session& session) {
    WheelState& state = ForToday(RoleOf(session).Section<WheelState>(), session.Server(), StartDay);
    if (!state.started) {
        state.started = true;
        state.leftDraw = kStartingDraws;
    }
    return state;
}

Ref<MSG::MsgActivityThingRewardItem> ThingOf(const Thing& thing) {
    const auto item = MakeRef<MSG::MsgActivityThingRewardItem>();
    item->atyThingRwdType = static_cast<std::uint32_t>(thing.kind);
    // An item travels as id and count, anything else as an amount and 0: two of item 100100 become
    // (100100, 2), and 1000 gold becomes (1000, 0).
    item->thingParam1 = thing.kind == eART_Item ? thing.id : thing.count;
    item->thingParam2 = thing.kind == eART_Item ? thing.count : 0;
    return item;
}

void Give(Session& session, const Thing& thing) {
    if (thing.kind == eART_Gold) {
        GiveCurrency(session, eCurrencyType::eCT_Gold, thing.count);
    } else if (thing.kind == eART_Diamond) {
        GiveCurrency(session, eCurrencyType::eCT_Diamond, thing.count);
    } else {
        GiveItem(session, thing.id, thing.count);
    }
}

void SendWheel(Session& session) {
    WheelState& state = StateOf(session);
    // The day's spins first: the wheel's window redraws its counts on the wheel's sync.
    SendValue(session, static_cast<std::uint32_t>(eValueType::eVT_LuckWheelDrawNumber), state.drawnToday);
    MSG::MsgLuckWheelSync sync;
    sync.leftDraw = state.leftDraw;
    sync.luckPoint = state.luckPoint;
    sync.getBoxRwdId = state.boxes;
    sync.todayGetDrawCnt = state.earnedToday;
    sync.atydrawnumber = state.drawn;
    session.Send(MSG_LUCKWHEEL_SYNC, sync);
}

// A fixed walk around the wheel: a step of seven places is coprime with sixteen, so every prize comes up.
std::uint32_t NextPrize(std::uint32_t drawn) {
    // Totals of 0, 1, 2 and 3 give prizes 1, 8, 15 and 6, and a total of 16 is back at 1. The
    // result is an id, so the table is read at one less. If the product wraps at 2^32 the walk
    // still goes on unbroken, because 16 divides that.
    constexpr std::uint32_t kStride = 7;
    return drawn * kStride % std::size(kPrizes) + 1;
}

void OnDraw(Session& session, const MSG::MsgLuckWheelDrawReq& request) {
    WheelState& state = StateOf(session);
    const std::uint32_t draws = request.isTenDraw ? kTenDraws : 1;
    // All or nothing: a ten-draw with nine left wins nothing and gets no reply. This also keeps
    // the subtraction from `leftDraw` below from going under zero.
    if (state.leftDraw < draws) {
        return;
    }
    MSG::MsgLuckWheelDrawRes reply;
    for (std::uint32_t draw = 0; draw < draws; ++draw) {
        // The old total picks the prize and then moves on, so a ten-draw wins the same ten prizes
        // as ten single draws would.
        const std::uint32_t prize = NextPrize(state.drawn++);
        Give(session, kPrizes[prize - 1]);
        reply.rwdId.push_back(prize);
        state.wins.push_back(prize);
    }
    // Drops the oldest wins until thirty remain, as a ten-draw can overshoot by ten.
    while (state.wins.size() > kMostWins) {
        state.wins.RemoveAt(0);
    }
    state.leftDraw -= draws;
    state.luckPoint += draws * kLuckPerDraw;
    state.drawnToday += draws;
    session.Send(MSG_LUCKWHEEL_DRAW_RES, reply);
    SendWheel(session);
}

void OnBox(Session& session, const MSG::MsgLuckWheelGetBoxRwdReq& request) {
    WheelState& state = StateOf(session);
    // Id 103 gives index 2, the box at 30 draws. An id below 101 wraps to a huge number, so the
    // checks below must reject it before `kBoxes[index]` is read.
    const std::uint32_t index = request.boxRwdId - kFirstBoxId;
    if (request.boxRwdId < kFirstBoxId || index >= std::size(kBoxes) ||
        state.boxes.Contains(request.boxRwdId) || state.drawn < kBoxes[index].draws) {
        return;
    }
    Give(session, kBoxes[index].thing);
    state.boxes.push_back(request.boxRwdId);
    MSG::MsgLuckWheelGetBoxRwdIdRes reply;
    reply.boxRwdId = request.boxRwdId;
    session.Send(MSG_LUCKWHEEL_GETBOXRWD_RES, reply);
    SendWheel(session);
}

void OnWins(Session& session, const MSG::MsgLuckyWheelServerPlayerGetRwdReq&) {
    MSG::MsgLuckyWheelServerPlayerGetRwdRes reply;
    const auto add = [&reply](std::string name, std::uint32_t prize) {
        const auto win = MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>();
        win->playerName = std::move(name);
        win->atyRwdId = prize;
        reply.serverPlayerRwdInfo.push_back(win);
    };
    // Prize 13 is the 100 diamonds and prize 8 the 50.
    add("Bramble", 13);
    add("Tansy", 8);
    for (const std::uint32_t prize : StateOf(session).wins) {
        add(RoleOf(session).name, prize);
    }
    session.Send(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, reply);
}

/// "luckdraws 30" gives that many draws more.
void AddDrawsCommand(Session& session, const GmArguments& arguments) {
    StateOf(session).leftDraw += arguments.Number(0);
    SendWheel(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendWheel);
WM_SANDBOX_HANDLER(MSG_LUCKWHEEL_DRAW_REQ, OnDraw);
WM_SANDBOX_HANDLER(MSG_LUCKWHEEL_GETBOXRWD_REQ, OnBox);
WM_SANDBOX_HANDLER(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ, OnWins);
WM_SANDBOX_GM(luckdraws, AddDrawsCommand);

}  // namespace

void EarnWheelDraws(Session& session, std::uint32_t diamondsBought) {
    WheelState& state = StateOf(session);
    // 150 diamonds earn 2 draws, and the odd 30 are not carried to the next purchase. With 18
    // already earned today, 300 diamonds earn 2 rather than 5. Since `earnedToday` grows only by
    // this result, it stays within the cap and the subtraction cannot wrap.
    const std::uint32_t draws = std::min(diamondsBought / kDiamondsPerDraw, kDailyCap - state.earnedToday);
    if (draws == 0) {
        return;
    }
    state.earnedToday += draws;
    state.leftDraw += draws;
    SendWheel(session);
}

std::string LuckWheelDetail() {
    return Format(
        "Each draw wins one of the wheel's prizes. Every {0} diamonds you buy earn a draw, up to {1} "
        "draws a day.\nThe boxes open as your draws add up: the first after {2}.",
        kDiamondsPerDraw, kDailyCap, kBoxes[0].draws);
}

void AddLuckWheel(MSG::MsgActivityInfoRes& list, std::uint32_t id, std::uint32_t now) {
    const auto activity = MakeRef<MSG::MsgActivityInfo>();
    activity->atyCfgId = id;
    activity->atyType = static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel);
    activity->isOpen = true;
    activity->startTimestamp = now;
    // Counted from `now`, so a list built at any time shows a full year left.
    activity->endTimestamp = now + kYearSeconds;
    activity->param1 = kDiamondsPerDraw;
    activity->param2 = kDailyCap;
    // Numbers the prizes from 1 in table order, as `NextPrize` does.
    std::uint32_t prizeId = 0;
    for (const Thing& prize : kPrizes) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = kPrizeGroup;
        entry->atyRwdId = ++prizeId;
        entry->atyThingRwdItem.push_back(ThingOf(prize));
        activity->msgAtyRwdItem.push_back(entry);
    }
    std::uint32_t boxId = kFirstBoxId;
    for (const Box& box : kBoxes) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = kBoxGroup;
        entry->atyRwdId = boxId++;
        entry->condition1 = static_cast<float>(box.draws);
        entry->atyThingRwdItem.push_back(ThingOf(box.thing));
        activity->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(activity);
}

}  // namespace wm::sandbox
