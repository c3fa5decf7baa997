#pragma once

#include <cstdint>
#include <string>

#include "world/player_role_type.h"

namespace wm {

/// The account and its role, as the channel SDK and the web back end are told of them.
struct AccountDataInfo {
    // These read the saved settings each time.
    std::uint64_t AccountId() const;
    int ServerId() const;
    std::string ServerName() const;

    /// The fight power of the pet team.
    std::uint32_t RolePower() const;
    std::int64_t CreateRoleTime() const;

    std::uint64_t roleId = 0;
    std::string roleName;
    std::uint32_t roleLevel = 0;
    ePlayerRoleType roleType = ePlayerRoleType::ePST_None;
    std::uint64_t partId = 0;
    std::string partName;
    int vipLevel = 0;
    std::uint64_t gold = 0;
    std::uint64_t diamond = 0;
    std::uint64_t pvpPoint = 0;
    std::uint64_t arenaPoint = 0;
};

}  // namespace wm
