#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

namespace MSG {
struct MailThingInfo;
}

// The points of each graded league, which the grades feature keeps.
namespace wm::sandbox {

class Role;

std::uint32_t GradePoints(Session& session, std::uint32_t league);
void SetGradePoints(Session& session, std::uint32_t league, std::uint32_t points);

/// Tells the client the role's grade, points and place in the league, as the answer to its ask does.
void SendGradeInfo(Session& session, std::uint32_t league);

/// Of any role, online or not.
std::uint32_t RoleGradePoints(Role& role, std::uint32_t league);

/// Whether the role's level or a game master has opened the graded mode to him. One he has not reached gives
/// him no grade there, and so no reward.
bool HasReachedMode(GameServer& server, Role& role, std::uint32_t league);

/// The highest grade of the league that the points reach; 0 below the first.
std::uint32_t GradeOfPoints(Session& session, std::uint32_t league, std::uint32_t points);
std::uint32_t GradeOfPoints(GameServer& server, std::uint32_t league, std::uint32_t points);

/// A new season starts the role at the points that every newcomer to the league has.
void ResetGradePoints(Role& role, std::uint32_t league);

/// The running month of the arena ends `seconds` from now, and with it the month reward of its grades.
void EndArenaMonthIn(GameServer& server, std::uint32_t seconds);

/// The season's reward of the role's grade in the league, as letter attachments; empty below the first grade.
List<Ref<MSG::MailThingInfo>> SeasonGradeReward(GameServer& server, Role& role, std::uint32_t league);

}  // namespace wm::sandbox
