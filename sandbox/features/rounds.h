#pragma once

#include <cstdint>
#include <set>

#include "sandbox/server/session.h"

// Features that run in rounds, such as the weekly races and the leagues' seasons, keep one calendar: a round
// ends at a multiple of its length after the first of 2024 (a Monday, midnight UTC), or earlier when a GM
// cuts it short. Each role's record keeps the end of the round it belongs to, so a round that ended while
// the server was down is settled when the server next looks.
namespace wm::sandbox {

class Role;

struct Round {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

/// What a feature tells the rounds of itself. Its rules live as long as the program.
struct RoundRules {
    std::uint32_t length = 0;

    /// Where the role's record keeps the end of his round; 0 before he joined one.
    std::uint32_t& (*endOf)(Role& role) = nullptr;

    /// Pays what the round that ended promised, while its members' records still hold it.
    void (*settle)(GameServer& server, const Round& closed) = nullptr;

    /// Starts a member of the round that ended afresh; none for a feature that keeps his counts.
    void (*restart)(Role& role) = nullptr;

    /// Tells a member who is online of the new round; none for a feature whose round the client never sees.
    void (*tell)(Session& session) = nullptr;
};

/// The server's side of one feature's rounds; each feature keeps its own, in a type of its own.
struct RoundSchedule {
    /// Before the calendar's end; 0 when no round is cut short.
    std::uint32_t earlyEnd = 0;

    /// Where the running round began, when an earlier one was cut short.
    std::uint32_t lastEnd = 0;

    /// The ends that a timer waits for.
    std::set<std::uint32_t> armed;
};

class Rounds {
public:
    Rounds(GameServer& server, RoundSchedule& schedule, const RoundRules& rules);

    Round Running() const;

    /// Settles the rounds that have ended, then puts the role in the running round if he is in none.
    void Join(Role& role);

    /// Settles every round that has ended, also those that ended while the server was down.
    void SettleDue();

    /// The running round ends `seconds` from now, when that is before its end.
    void EndIn(std::uint32_t seconds);

private:
    void Close(std::uint32_t end);
    void Arm(std::uint32_t end);

    GameServer& server;
    RoundSchedule& schedule;
    const RoundRules& rules;
};

}  // namespace wm::sandbox
