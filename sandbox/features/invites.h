#pragma once

#include <string>

namespace wm::sandbox {

class Role;

/// The six characters that another role enters to become the role's invitee.
std::string InviteCodeOf(const Role& role);

}  // namespace wm::sandbox
