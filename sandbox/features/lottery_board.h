#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "sandbox/server/session.h"

// The lottery's line board: 25 numbered cells in five rows, whose twelve lines each pay once all their
// numbers are drawn. The egg machines' draws mark it.
namespace wm::sandbox {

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

/// The same small generator everywhere, so that the sequence is the sandbox's own and never the machine's.
std::uint32_t Roll(std::uint32_t seed, std::uint32_t turn);

/// The role's lottery, on a new board when it has none yet.
LotteryState& StateOf(Session& session);

void SendBoard(Session& session);

/// Marks an open cell, or any once none is open, and gives its number.
std::uint32_t DrawNumber(LotteryState& state, std::uint32_t turn);

}  // namespace wm::sandbox
