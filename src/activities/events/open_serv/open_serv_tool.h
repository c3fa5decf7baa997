#pragma once

#include <cstdint>

#include "activities/events/open_serv/open_serv_config.h"

namespace wm {

/// Targets, progress and red points of the seven-day tasks.
class OpenServTool {
public:
    static constexpr std::uint32_t kDayCount = 7;

    /// The days of the event that the player has logged in on; a day's tasks count from then on.
    static std::uint32_t GetLoginCnt();

    static std::uint32_t GetFinishCnt(const OpenServAtyRewardConfig& row);
    static std::uint32_t GetCurCnt(const OpenServAtyRewardConfig& row);

    static bool IsHaveRedpoint(const Ref<OpenServAtyRewardConfig>& row);
    static bool IsHaveRedpoint(const OpenServAtyRewardList& rows);
    static bool IsHaveRedpoint(std::uint32_t day);
    static bool IsHaveRedpoint(std::uint32_t day, std::uint32_t category);
    static bool IsHaveRedpoint();

    /// True for an empty list.
    static bool IsAllGetReward(const OpenServAtyRewardList& rows);
};

}  // namespace wm
