/*
 * Keeps the line board of 25 numbers in a square of five by five, where each egg draw marks one
 * cell and each full line earns a reward. StateOf is the way in, since it lays out a board for a
 * role that has none. Shuffles and line rewards come from Roll and the saved board counter, so
 * nothing random needs saving. Each handler that changes the board sends it whole afterwards.
 */
#include "sandbox/features/lottery_board.h"

#include <utility>

#include "activities/lottery/lottery_line_reward_config.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/lottery.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {

WM_SANDBOX_SAVED(LotteryState, draws, freeDay, numbers, got, lineRewards, claimed, boards);

namespace {

constexpr std::uint32_t kCells = 25;
constexpr std::uint32_t kLines = 12;
constexpr std::uint32_t kSide = 5;
constexpr std::uint32_t kMostDrawnToMove = 10;

/// The cells whose numbers are not yet drawn.
List<int> OpenCells(const LotteryState& state) {
    List<int> open;
    for (int cell = 0; cell < state.got.Count(); ++cell) {
        if (state.got[cell] == 0) {
            open.push_back(cell);
        }
    }
    return open;
}

void NewBoard(GameServer& server, LotteryState& state) {
    // The counter is the only seed of the layout, so it must move on first or the same board would
    // come again. The draw counter and the free day are left alone and outlast the board.
    ++state.boards;
    state.numbers.clear();
    for (std::uint32_t number = 1; number <= kCells; ++number) {
        state.numbers.push_back(number);
    }
    // Shuffles from the last cell down, swapping each with one at or before it, so each number
    // from 1 to 25 stays on the board exactly once.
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
        // Turns from 25 up keep these rolls apart from the shuffle's, which use 1 to 24. An empty
        // table leaves no line rewards, and OnClaimLine then refuses every index.
        state.lineRewards.push_back(rows[static_cast<int>(Roll(state.boards, line + kCells) % rows.size())]);
    }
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

void OnResetLines(Session& session, const MSG::MsgLotteryResetRewardReq&) {
    constexpr std::uint32_t kResetCost = 50;
    if (!TakeCurrency(session, eCurrencyType::eCT_Diamond, kResetCost)) {
        return;
    }
    // Marks and claims go with the old board, so a full line not yet claimed is lost.
    NewBoard(session.Server(), StateOf(session));
    session.Send(MSG_LOTTERY_RESET_REWARD_RES, MSG::MsgLotteryResetRewardRes());
    SendBoard(session);
}

// The numbers not yet marked change places among their cells.
void OnMoveNumbers(Session& session, const MSG::MsgLotteryMovingNumberReq&) {
    constexpr std::uint32_t kMoveCost = 30;
    LotteryState& state = StateOf(session);
    const List<int> open = OpenCells(state);
    // At least 15 cells must still be open. This is tested before the payment, so a refusal costs
    // no diamonds.
    if (kCells - open.size() > kMostDrawnToMove ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, kMoveCost)) {
        return;
    }
    ++state.boards;
    for (int place = open.Count() - 1; place > 0; --place) {
        const int other =
            static_cast<int>(Roll(state.boards, static_cast<std::uint32_t>(place)) % (place + 1));
        // Both places go through the list of open cells, so marked numbers stay put and the marks
        // need no change.
        std::swap(state.numbers[open[place]], state.numbers[open[other]]);
    }
    session.Send(MSG_LOTTERY_MOVING_NUMBER_RES, MSG::MsgLotteryMovingNumberRes());
    SendBoard(session);
}

void OnClaimLine(Session& session, const MSG::MsgLotteryGetRewardReq& request) {
    LotteryState& state = StateOf(session);
    // The index must be tested first, since the two other tests use it to reach into the lists.
    if (request.rwdIndex >= static_cast<std::uint32_t>(state.lineRewards.Count()) ||
        state.claimed[static_cast<int>(request.rwdIndex)] != 0 || !IsComplete(state, request.rwdIndex)) {
        return;
    }
    const Ref<LotteryLineRewardConfig> row =
        Table<LotteryLineRewardConfig>(session.Server(), "LotteryLineReward")
            .GetConfig(state.lineRewards[static_cast<int>(request.rwdIndex)]);
    // Set before anything is given, and also when the row is gone from the table; the line then
    // counts as claimed without a reward.
    state.claimed[static_cast<int>(request.rwdIndex)] = 1;
    if (row) {
        GiveCurrency(session, eCurrencyType::eCT_Gold, row->rwdCfgMgr.GetGold);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, row->rwdCfgMgr.GetDiamond);
        // Item ids and numbers are paired by place, and an id without a number is left out.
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

WM_SANDBOX_HANDLER(MSG_LOTTERY_RESET_REWARD_REQ, OnResetLines);
WM_SANDBOX_HANDLER(MSG_LOTTERY_MOVING_NUMBER_REQ, OnMoveNumbers);
WM_SANDBOX_HANDLER(MSG_LOTTERY_GET_REWARD_REQ, OnClaimLine);
WM_SANDBOX_GM(lotteryline, MarkLineCommand);

}  // namespace

// Keeps no state: equal arguments give equal results, and the unsigned arithmetic wraps by
// definition. Any change to the numbers changes the prizes and boards that every role gets from
// then on.
std::uint32_t Roll(std::uint32_t seed, std::uint32_t turn) {
    std::uint32_t value = seed * 2654435761U + turn * 40503U + 12345U;
    value ^= value >> 13;
    value *= 2246822519U;
    return value ^ (value >> 16);
}

LotteryState& StateOf(Session& session) {
    LotteryState& state = RoleOf(session).Section<LotteryState>();
    // A new role's section has no numbers yet, so its first use lays out the board.
    if (state.numbers.Count() != static_cast<int>(kCells)) {
        NewBoard(session.Server(), state);
    }
    return state;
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

std::uint32_t DrawNumber(LotteryState& state, std::uint32_t turn) {
    const List<int> open = OpenCells(state);
    // While cells are open a draw marks a new one, so 25 draws fill a fresh board. After that it
    // lands on a marked cell and changes nothing. With cells 4, 9 and 20 open, a remainder of 1
    // picks cell 9.
    const int cell = open.empty() ? static_cast<int>(Roll(turn, 1) % kCells)
                                  : open[static_cast<int>(Roll(turn, 2) % open.size())];
    state.got[cell] = 1;
    // The caller gets the number printed on the cell, not the cell's index.
    return state.numbers[cell];
}

}  // namespace wm::sandbox
