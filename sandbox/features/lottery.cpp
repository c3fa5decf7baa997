/*
 * Runs the egg machines: one request pays for a draw, rolls the prize, hands it out and marks a
 * number on the line board. OnDraw and the activity list both read kMachines, so the client is
 * shown the same prices and prizes that are used here. The saved LotteryState ties the draws to
 * the board; its draw counter, shared by all the machines, is the turn that feeds each roll. Two
 * more handlers turn diamonds into egg points and lottery tokens into diamonds.
 */
#include "sandbox/features/lottery.h"
#include "sandbox/features/daily_tasks.h"

#include <algorithm>

#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "app/values/value_type.h"
#include "items/currency/currency_type.h"
#include "pets/acquisition/lottery/lottery_egg_category_config.h"
#include "protocol/activity/lottery.pb.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "protocol/system/value.pb.h"
#include "runes/rune_capsule_config.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/lottery_board.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/values.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/tables.h"

// The egg machines. Draws follow a fixed sequence per role, so that a journey sees the same prizes each time;
// each drawn number marks its cell on the line board.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kYearSeconds = 365 * 86400;
constexpr std::uint32_t kSeasonSeconds = 14 * 86400;
constexpr std::uint32_t kTenDraws = 10;
constexpr std::uint32_t kLotteryToken = 301000;

// The thing is an item id or, for the rune machine, a capsule id; gold leaves it 0 and has its
// amount in the count. The rarity must match one that RollPrize can roll, or the prize is never
// picked by it.
struct Prize {
    std::uint32_t id;
    std::uint32_t rarity;
    eActivityRewardType kind;
    std::uint32_t thing;
    std::uint32_t count;
};

// The price is in egg points for a single draw. The featured number is only passed on to the
// client and has no effect on the roll.
struct Machine {
    eActivityType type;
    std::uint32_t price;
    std::uint32_t featured;
    std::initializer_list<Prize> prizes;
};

// The order matters: RollPrize takes a machine's position, counted from 1, as its row in the
// category table, so moving an entry gives it another machine's weights. Each list begins with a
// prize of its lowest rarity, because the first one stands in when a rolled rarity has no prize.
const Machine kMachines[] = {
    {eActivityType::eATYT_PetLotteryEgg,
     20,
     5,
     {{1, 1, eART_Gold, 0, 1500},
      {2, 1, eART_Item, 100100, 3},
      {3, 2, eART_Item, 100200, 2},
      {4, 3, eART_Item, 600002, 2},
      {5, 5, eART_Item, 600000, 1},
      {6, 4, eART_Item, 600001, 1}}},
    {eActivityType::eATYT_CarryItemLotteryEgg,
     80,
     3,
     {{1, 1, eART_Item, 500001, 2},
      {2, 2, eART_Item, 500002, 1},
      {3, 4, eART_Item, 300002, 1},
      {4, 3, eART_Item, 300001, 1}}},
    {eActivityType::eATYT_TMLotteryEgg,
     80,
     0,
     {{1, 1, eART_Gold, 0, 2000},
      {2, 3, eART_Item, 200001, 1},
      {3, 3, eART_Item, 200003, 1},
      {4, 2, eART_Item, 100201, 1}}},
    {eActivityType::eATYT_RuneLotteryEgg,
     100,
     0,
     {{1, 2, eART_RuneLotteryEgg, 1, 1},
      {2, 3, eART_RuneLotteryEgg, 2, 1},
      {3, 3, eART_RuneLotteryEgg, 3, 1},
      {4, 4, eART_RuneLotteryEgg, 4, 1},
      {5, 4, eART_RuneLotteryEgg, 5, 1},
      {6, 5, eART_RuneLotteryEgg, 6, 1}}},
};

void SendFreeDraw(Session& session) {
    // The value is 1 once today's free draw is used and 0 while it is still to be had.
    SendValue(session, static_cast<std::uint32_t>(eValueType::eVT_FreeLotteryEgg),
              StateOf(session).freeDay == Today(session.Server()) ? 1 : 0);
}

const Machine* MachineOf(std::uint32_t type) {
    for (const Machine& machine : kMachines) {
        if (static_cast<std::uint32_t>(machine.type) == type) {
            return &machine;
        }
    }
    return nullptr;
}

Ref<MSG::MsgActivityThingRewardItem> ThingOf(const Prize& prize) {
    const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
    thing->atyThingRwdType = static_cast<std::uint32_t>(prize.kind);
    // Things with an id send the id and then the count, currencies send the amount alone: 3 of
    // item 100100 become 100100 and 3, while 1500 gold becomes 1500 and 0. A new kind of prize has
    // to be sorted here and in Give, whose last branch treats whatever it does not know as an
    // item.
    const bool isCounted = prize.kind == eART_Item || prize.kind == eART_RuneLotteryEgg;
    thing->thingParam1 = isCounted ? prize.thing : prize.count;
    thing->thingParam2 = isCounted ? prize.count : 0;
    return thing;
}

// The rune machine's prizes are capsules: each names the kind of a new rune.
void GiveRunes(Session& session, std::uint32_t capsuleId, std::uint32_t count) {
    // Needs a row for each capsule id that the prizes name, which are 1 to 6 in kMachines.
    const RuneCapsuleConfig& capsule =
        *Table<RuneCapsuleConfig>(session.Server(), "lottery/runecapsule").GetConfig(capsuleId);
    for (std::uint32_t rune = 0; rune < count; ++rune) {
        PutInBag(session, MakeRune(session, static_cast<std::uint32_t>(capsule.Type), capsule.Location,
                                   capsule.RuneStar, capsule.Rare));
    }
}

void Give(Session& session, const Prize& prize) {
    if (prize.kind == eART_Gold) {
        GiveCurrency(session, eCurrencyType::eCT_Gold, prize.count);
    } else if (prize.kind == eART_Diamond) {
        GiveCurrency(session, eCurrencyType::eCT_Diamond, prize.count);
    } else if (prize.kind == eART_RuneLotteryEgg) {
        GiveRunes(session, prize.thing, prize.count);
    } else {
        GiveItem(session, prize.thing, prize.count);
    }
}

// The rarity by the machine's category weights, then a prize of it; the commonest prize when none has it.
const Prize& RollPrize(Session& session, const Machine& machine, std::uint32_t turn) {
    // The subtraction works only on an element of kMachines itself, not on a copy of one.
    const std::uint32_t row = static_cast<std::uint32_t>(&machine - kMachines) + 1;
    const Ref<LotteryEggCategoryConfig> weights =
        Table<LotteryEggCategoryConfig, int>(session.Server(), "LotteryEggCategory")
            .GetConfig(static_cast<int>(row));
    std::uint32_t total = 0;
    for (const std::uint32_t weight : weights->CategoryWeight) {
        total += weight;
    }
    // The role's id and the turn decide the point, so the same turn on the same machine gives a
    // role the same rarity again. The lower bound of 1 avoids a division by zero when the weights
    // add up to nothing; the rarity then stays 1.
    std::uint32_t point =
        Roll(static_cast<std::uint32_t>(RoleOf(session).id), turn) % std::max<std::uint32_t>(total, 1);
    std::uint32_t rarity = 1;
    for (int place = 0; place < weights->CategoryWeight.Count(); ++place) {
        if (point < weights->CategoryWeight[place]) {
            // Weights are listed from the rarest down. With weights 5, 15 and 80, a point of 12
            // passes the first, becomes 7 and falls within the 15, which is place 1 of 3 and so
            // rarity 2.
            rarity = static_cast<std::uint32_t>(weights->CategoryWeight.Count() - place);
            break;
        }
        point -= weights->CategoryWeight[place];
    }
    List<const Prize*> candidates;
    for (const Prize& prize : machine.prizes) {
        if (prize.rarity == rarity) {
            candidates.push_back(&prize);
        }
    }
    if (candidates.empty()) {
        return *machine.prizes.begin();
    }
    // Here the role's id plays no part: two roles with the same turn, machine and rarity get the
    // same prize.
    return *candidates[static_cast<int>(Roll(turn, rarity) % candidates.size())];
}

void OnDraw(Session& session, const MSG::MsgLotteryEggDrawReq& request) {
    const Machine* machine = MachineOf(request.drawType);
    if (!machine) {
        return;
    }
    LotteryState& state = StateOf(session);
    // Only a single draw on the pet machine can be free, once a day. Ten draws at once are paid in
    // full and leave the free one for later.
    const bool free = !request.isTenDraw && machine->type == eActivityType::eATYT_PetLotteryEgg &&
                      state.freeDay != Today(session.Server());
    const std::uint32_t draws = request.isTenDraw ? kTenDraws : 1;
    if (free) {
        // The day is noted before SendFreeDraw reads it below.
        state.freeDay = Today(session.Server());
    } else if (!TakeCurrency(session, eCurrencyType::eCT_LotteryEggPoint,
                             static_cast<std::uint64_t>(machine->price) * draws)) {
        return;
    }
    MSG::MsgLotteryEggDrawRes reply;
    reply.drawType = request.drawType;
    reply.isTenDraw = request.isTenDraw;
    for (std::uint32_t draw = 0; draw < draws; ++draw) {
        // Counted up before use, so a role's first turn is 1. The prize and the board number of
        // one draw share the turn.
        const std::uint32_t turn = ++state.draws;
        const Prize& prize = RollPrize(session, *machine, turn);
        Give(session, prize);
        reply.atyThingRwdItem.push_back(ThingOf(prize));
        reply.randNumber.push_back(DrawNumber(state, turn));
    }
    // All the draws have marked their cells by now, so one board serves for ten of them.
    SendFreeDraw(session);
    SendBoard(session);
    session.Send(MSG_LOTTERYEGG_DRAW_RES, reply);
    CountDailyTask(session, DailyTaskType::eDTT_LotteryEgg, draws);
}

void OnConvertEggPoint(Session& session, const MSG::MsgLotteryEggConvertEggPointReq& request) {
    // Two diamonds buy one egg point, so 30 points cost 60. The 64-bit type keeps a large
    // requested number from wrapping to a small price.
    const std::uint64_t rate = 2;
    if (request.convertNumber == 0 ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, rate * request.convertNumber)) {
        return;
    }
    GiveCurrency(session, eCurrencyType::eCT_LotteryEggPoint, request.convertNumber);
    MSG::MsgLotteryEggConvertEggPointRes reply;
    reply.convertNumber = request.convertNumber;
    session.Send(MSG_LOTTERYEGG_CONVERT_EGGPOINT_RES, reply);
}

void OnConvertToken(Session& session, const MSG::MsgLotteryEggConvertLotteryTokenReq&) {
    constexpr std::uint32_t kDiamondsPerToken = 5;
    // The request names no amount: all the tokens go at once, and 7 of them bring 35 diamonds.
    const std::uint32_t tokens = ItemCount(session, kLotteryToken);
    TakeItem(session, kLotteryToken, tokens);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, static_cast<std::uint64_t>(tokens) * kDiamondsPerToken);
    MSG::MsgLotteryEggConvertLotteryTokenRes reply;
    reply.getDiamond = tokens * kDiamondsPerToken;
    session.Send(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, reply);
}

void OnEnterWorld(Session& session) {
    SendFreeDraw(session);
    SendBoard(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
// A lottery season of two weeks from the login, whose dates the machines' detail window shows.
void FillSeason(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> season = MakeYearActivity(session, eActivityType::eATT_Lottery);
    // Replaces the end that MakeYearActivity set, so the season lasts 14 days from its start.
    season->endTimestamp = season->startTimestamp + kSeasonSeconds;
    list.msgAtyInfos.push_back(season);
}

WM_SANDBOX_ACTIVITY(FillSeason);
WM_SANDBOX_HANDLER(MSG_LOTTERYEGG_DRAW_REQ, OnDraw);
// The egg machine has no refusal reply: a draw it will not make goes unanswered.
WM_SANDBOX_REFUSAL(MSG_LOTTERYEGG_DRAW_REQ, kLeaveUnanswered);
WM_SANDBOX_HANDLER(MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, OnConvertEggPoint);
WM_SANDBOX_HANDLER(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, OnConvertToken);

}  // namespace

void AddEggMachines(MSG::MsgActivityInfoRes& list, std::uint32_t firstId, std::uint32_t now) {
    std::uint32_t id = firstId;
    for (const Machine& machine : kMachines) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        // Ids run on from firstId, one for each machine: from 10 they are 10 to 13, and the caller
        // must keep those free of other activities.
        activity->atyCfgId = id++;
        activity->atyType = static_cast<std::uint32_t>(machine.type);
        activity->isOpen = true;
        activity->startTimestamp = now;
        activity->endTimestamp = now + kYearSeconds;
        activity->param1 = static_cast<float>(machine.price);
        activity->param2 = static_cast<float>(machine.featured);
        for (const Prize& prize : machine.prizes) {
            const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
            entry->atyRwdId = prize.id;
            // The client gets the rarity as the condition, not the chance, which stays in the
            // category table.
            entry->condition1 = static_cast<float>(prize.rarity);
            entry->atyThingRwdItem.push_back(ThingOf(prize));
            activity->msgAtyRwdItem.push_back(entry);
        }
        list.msgAtyInfos.push_back(activity);
    }
}

}  // namespace wm::sandbox
