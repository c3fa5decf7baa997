#include "sandbox/features/lottery.h"

#include <algorithm>

#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "activities/lottery/lottery_line_reward_config.h"
#include "app/values/value_type.h"
#include "items/currency/currency_type.h"
#include "pets/acquisition/lottery/lottery_egg_category_config.h"
#include "protocol/activity/lottery.pb.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "protocol/system/value.pb.h"
#include "runes/rune_capsule_config.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/runes.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

// The egg machines and the line board. Draws follow a fixed sequence per role, so that a journey sees the
// same prizes each time; each drawn number marks its cell on the board.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kYearSeconds = 365 * 86400;
constexpr std::uint32_t kSeasonSeconds = 14 * 86400;
constexpr std::uint32_t kTenDraws = 10;
constexpr std::uint32_t kCells = 25;
constexpr std::uint32_t kLines = 12;
constexpr std::uint32_t kSide = 5;
constexpr std::uint32_t kMostDrawnToMove = 10;
constexpr std::uint32_t kLotteryToken = 301000;

struct Prize {
    std::uint32_t id;
    std::uint32_t rarity;
    eActivityRewardType kind;
    std::uint32_t thing;
    std::uint32_t count;
};

struct Machine {
    eActivityType type;
    std::uint32_t price;
    std::uint32_t featured;
    std::initializer_list<Prize> prizes;
};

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

struct LotteryState {
    static constexpr char kSection[] = "lottery";
    std::uint32_t draws = 0;
    std::int64_t freeDay = -1;
    List<std::uint32_t> numbers;
    List<std::uint32_t> got;
    List<std::uint32_t> lineRewards;
    List<std::uint32_t> claimed;
    std::uint32_t boards = 0;
};
WM_SANDBOX_SAVED(LotteryState, draws, freeDay, numbers, got, lineRewards, claimed, boards);

/// The same small generator everywhere, so that the sequence is the sandbox's own and never the machine's.
std::uint32_t Roll(std::uint32_t seed, std::uint32_t turn) {
    std::uint32_t value = seed * 2654435761U + turn * 40503U + 12345U;
    value ^= value >> 13;
    value *= 2246822519U;
    return value ^ (value >> 16);
}

void NewBoard(GameServer& server, LotteryState& state) {
    ++state.boards;
    state.numbers.clear();
    for (std::uint32_t number = 1; number <= kCells; ++number) {
        state.numbers.push_back(number);
    }
    for (std::uint32_t cell = kCells - 1; cell > 0; --cell) {
        std::swap(state.numbers[static_cast<int>(cell)],
                  state.numbers[static_cast<int>(Roll(state.boards, cell) % (cell + 1))]);
    }
    state.got = List<std::uint32_t>(std::vector<std::uint32_t>(kCells, 0));
    state.claimed = List<std::uint32_t>(std::vector<std::uint32_t>(kLines, 0));
    state.lineRewards.clear();
    const List<std::uint32_t> rows =
        Table<LotteryLineRewardConfig>(server, "LotteryLineReward").config.Keys();
    for (std::uint32_t line = 0; line < kLines && !rows.empty(); ++line) {
        state.lineRewards.push_back(rows[static_cast<int>(Roll(state.boards, line + kCells) % rows.size())]);
    }
}

LotteryState& StateOf(Session& session) {
    LotteryState& state = RoleOf(session).Section<LotteryState>();
    if (state.numbers.Count() != static_cast<int>(kCells)) {
        NewBoard(session.Server(), state);
    }
    return state;
}

std::uint32_t CellOf(std::uint32_t line, std::uint32_t place) {
    if (line < kSide) {
        return line * kSide + place;
    }
    if (line == kSide) {
        return (place + 1) * (kSide - 1);
    }
    if (line < kLines - 1) {
        return line - kSide - 1 + place * kSide;
    }
    return place * (kSide + 1);
}

bool IsComplete(const LotteryState& state, std::uint32_t line) {
    for (std::uint32_t place = 0; place < kSide; ++place) {
        if (state.got[static_cast<int>(CellOf(line, place))] == 0) {
            return false;
        }
    }
    return true;
}

void SendBoard(Session& session) {
    const LotteryState& state = StateOf(session);
    MSG::MsgLotteryInfoSync sync;
    for (std::uint32_t cell = 0; cell < kCells; ++cell) {
        const auto info = MakeRef<MSG::MsgLotteryNumberInfo>();
        info->index = cell;
        info->number = state.numbers[static_cast<int>(cell)];
        info->isGet = state.got[static_cast<int>(cell)] != 0;
        sync.numberInfo.push_back(info);
    }
    for (std::uint32_t line = 0; line < static_cast<std::uint32_t>(state.lineRewards.Count()); ++line) {
        const auto info = MakeRef<MSG::MsgLotteryRewardInfo>();
        info->index = line;
        info->cfgId = state.lineRewards[static_cast<int>(line)];
        info->isGetRwd = state.claimed[static_cast<int>(line)] != 0;
        sync.rwdInfo.push_back(info);
    }
    session.Send(MSG_LOTTERY_INFO_SYNC, sync);
}

void SendFreeDraw(Session& session) {
    const auto value = MakeRef<MSG::MsgValueInfo>();
    value->valueKey = static_cast<std::uint32_t>(eValueType::eVT_FreeLotteryEgg);
    value->valueNumber = StateOf(session).freeDay == Today(session.Server()) ? 1 : 0;
    MSG::MsgValueInfoSync sync;
    sync.valueInfo.push_back(value);
    session.Send(MSG_VALUE_INFO_SYNC, sync);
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
    const bool isCounted = prize.kind == eART_Item || prize.kind == eART_RuneLotteryEgg;
    thing->thingParam1 = isCounted ? prize.thing : prize.count;
    thing->thingParam2 = isCounted ? prize.count : 0;
    return thing;
}

// The rune machine's prizes are capsules: each names the kind of a new rune.
void GiveRunes(Session& session, std::uint32_t capsuleId, std::uint32_t count) {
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
    const std::uint32_t row = static_cast<std::uint32_t>(&machine - kMachines) + 1;
    const Ref<LotteryEggCategoryConfig> weights =
        Table<LotteryEggCategoryConfig, int>(session.Server(), "LotteryEggCategory")
            .GetConfig(static_cast<int>(row));
    std::uint32_t total = 0;
    for (const std::uint32_t weight : weights->CategoryWeight) {
        total += weight;
    }
    std::uint32_t point =
        Roll(static_cast<std::uint32_t>(RoleOf(session).id), turn) % std::max<std::uint32_t>(total, 1);
    std::uint32_t rarity = 1;
    for (int place = 0; place < weights->CategoryWeight.Count(); ++place) {
        if (point < weights->CategoryWeight[place]) {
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
    return *candidates[static_cast<int>(Roll(turn, rarity) % candidates.size())];
}

std::uint32_t DrawNumber(LotteryState& state, std::uint32_t turn) {
    List<int> open;
    for (int cell = 0; cell < state.got.Count(); ++cell) {
        if (state.got[cell] == 0) {
            open.push_back(cell);
        }
    }
    const int cell = open.empty() ? static_cast<int>(Roll(turn, 1) % kCells)
                                  : open[static_cast<int>(Roll(turn, 2) % open.size())];
    state.got[cell] = 1;
    return state.numbers[cell];
}

void OnDraw(Session& session, const MSG::MsgLotteryEggDrawReq& request) {
    const Machine* machine = MachineOf(request.drawType);
    if (!machine) {
        return;
    }
    LotteryState& state = StateOf(session);
    const bool free = !request.isTenDraw && machine->type == eActivityType::eATYT_PetLotteryEgg &&
                      state.freeDay != Today(session.Server());
    const std::uint32_t draws = request.isTenDraw ? kTenDraws : 1;
    if (free) {
        state.freeDay = Today(session.Server());
    } else if (!TakeCurrency(session, eCurrencyType::eCT_LotteryEggPoint,
                             static_cast<std::uint64_t>(machine->price) * draws)) {
        return;
    }
    MSG::MsgLotteryEggDrawRes reply;
    reply.drawType = request.drawType;
    reply.isTenDraw = request.isTenDraw;
    for (std::uint32_t draw = 0; draw < draws; ++draw) {
        const std::uint32_t turn = ++state.draws;
        const Prize& prize = RollPrize(session, *machine, turn);
        Give(session, prize);
        reply.atyThingRwdItem.push_back(ThingOf(prize));
        reply.randNumber.push_back(DrawNumber(state, turn));
    }
    SendFreeDraw(session);
    SendBoard(session);
    session.Send(MSG_LOTTERYEGG_DRAW_RES, reply);
}

void OnConvertEggPoint(Session& session, const MSG::MsgLotteryEggConvertEggPointReq& request) {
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
    const std::uint32_t tokens = ItemCount(session, kLotteryToken);
    TakeItem(session, kLotteryToken, tokens);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, static_cast<std::uint64_t>(tokens) * kDiamondsPerToken);
    MSG::MsgLotteryEggConvertLotteryTokenRes reply;
    reply.getDiamond = tokens * kDiamondsPerToken;
    session.Send(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_RES, reply);
}

void OnResetLines(Session& session, const MSG::MsgLotteryResetRewardReq&) {
    constexpr std::uint32_t kResetCost = 50;
    if (!TakeCurrency(session, eCurrencyType::eCT_Diamond, kResetCost)) {
        return;
    }
    NewBoard(session.Server(), StateOf(session));
    session.Send(MSG_LOTTERY_RESET_REWARD_RES, MSG::MsgLotteryResetRewardRes());
    SendBoard(session);
}

// The numbers not yet marked change places among their cells.
void OnMoveNumbers(Session& session, const MSG::MsgLotteryMovingNumberReq&) {
    constexpr std::uint32_t kMoveCost = 30;
    LotteryState& state = StateOf(session);
    List<int> open;
    for (int cell = 0; cell < state.got.Count(); ++cell) {
        if (state.got[cell] == 0) {
            open.push_back(cell);
        }
    }
    if (kCells - open.size() > kMostDrawnToMove ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, kMoveCost)) {
        return;
    }
    ++state.boards;
    for (int place = open.Count() - 1; place > 0; --place) {
        const int other =
            static_cast<int>(Roll(state.boards, static_cast<std::uint32_t>(place)) % (place + 1));
        std::swap(state.numbers[open[place]], state.numbers[open[other]]);
    }
    session.Send(MSG_LOTTERY_MOVING_NUMBER_RES, MSG::MsgLotteryMovingNumberRes());
    SendBoard(session);
}

void OnClaimLine(Session& session, const MSG::MsgLotteryGetRewardReq& request) {
    LotteryState& state = StateOf(session);
    if (request.rwdIndex >= static_cast<std::uint32_t>(state.lineRewards.Count()) ||
        state.claimed[static_cast<int>(request.rwdIndex)] != 0 || !IsComplete(state, request.rwdIndex)) {
        return;
    }
    const Ref<LotteryLineRewardConfig> row =
        Table<LotteryLineRewardConfig>(session.Server(), "LotteryLineReward")
            .GetConfig(state.lineRewards[static_cast<int>(request.rwdIndex)]);
    state.claimed[static_cast<int>(request.rwdIndex)] = 1;
    if (row) {
        GiveCurrency(session, eCurrencyType::eCT_Gold, row->rwdCfgMgr.GetGold);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, row->rwdCfgMgr.GetDiamond);
        for (int place = 0;
             place < row->rwdCfgMgr.ItemId.Count() && place < row->rwdCfgMgr.ItemNumber.Count(); ++place) {
            GiveItem(session, row->rwdCfgMgr.ItemId[place], row->rwdCfgMgr.ItemNumber[place]);
        }
    }
    MSG::MsgLotteryGetRewardRes reply;
    reply.rwdIndex = request.rwdIndex;
    session.Send(MSG_LOTTERY_GET_REWARD_RES, reply);
    SendBoard(session);
}

/// "lotteryline 3" marks every number of line 3.
void MarkLineCommand(Session& session, const GmArguments& arguments) {
    const std::uint32_t line = arguments.Number(0);
    if (line >= kLines) {
        return;
    }
    LotteryState& state = StateOf(session);
    for (std::uint32_t place = 0; place < kSide; ++place) {
        state.got[static_cast<int>(CellOf(line, place))] = 1;
    }
    SendBoard(session);
}

void OnEnterWorld(Session& session) {
    SendFreeDraw(session);
    SendBoard(session);
}

WM_SANDBOX_HOOK(EnterWorld, OnEnterWorld);
// A lottery season of two weeks from the login, whose dates the machines' detail window shows.
void FillSeason(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> season = MakeYearActivity(session, eActivityType::eATT_Lottery);
    season->endTimestamp = season->startTimestamp + kSeasonSeconds;
    list.msgAtyInfos.push_back(season);
}

WM_SANDBOX_ACTIVITY(FillSeason);
WM_SANDBOX_HANDLER(MSG_LOTTERYEGG_DRAW_REQ, OnDraw);
// The egg machine has no refusal reply: a draw it will not make goes unanswered.
WM_SANDBOX_REFUSAL(MSG_LOTTERYEGG_DRAW_REQ, kLeaveUnanswered);
WM_SANDBOX_HANDLER(MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, OnConvertEggPoint);
WM_SANDBOX_HANDLER(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, OnConvertToken);
WM_SANDBOX_HANDLER(MSG_LOTTERY_RESET_REWARD_REQ, OnResetLines);
WM_SANDBOX_HANDLER(MSG_LOTTERY_MOVING_NUMBER_REQ, OnMoveNumbers);
WM_SANDBOX_HANDLER(MSG_LOTTERY_GET_REWARD_REQ, OnClaimLine);
WM_SANDBOX_GM(lotteryline, MarkLineCommand);

}  // namespace

void AddEggMachines(MSG::MsgActivityInfoRes& list, std::uint32_t firstId, std::uint32_t now) {
    std::uint32_t id = firstId;
    for (const Machine& machine : kMachines) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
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
            entry->condition1 = static_cast<float>(prize.rarity);
            entry->atyThingRwdItem.push_back(ThingOf(prize));
            activity->msgAtyRwdItem.push_back(entry);
        }
        list.msgAtyInfos.push_back(activity);
    }
}

}  // namespace wm::sandbox
