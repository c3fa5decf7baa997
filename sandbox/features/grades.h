#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

// The points of each graded league, which the grades feature keeps.
namespace wm::sandbox {

class Role;

std::uint32_t GradePoints(Session& session, std::uint32_t league);
void SetGradePoints(Session& session, std::uint32_t league, std::uint32_t points);

/// Of any role, online or not.
std::uint32_t RoleGradePoints(Role& role, std::uint32_t league);

/// The highest grade of the league that the points reach; 0 below the first.
std::uint32_t GradeOfPoints(Session& session, std::uint32_t league, std::uint32_t points);

}  // namespace wm::sandbox
