#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace wm {

struct AchievementConfig;

/// An achievement step's progress and state, and where its go button leads.
class AchieveQuestInfoWidgetTool {
public:
    static std::uint32_t GetCurFinishNumber(const Ref<AchievementConfig>& step);
    static std::uint32_t FinishNumberOf(const AchievementConfig& step);
    static bool IsComplete(const AchievementConfig& step);
    static bool IsClaimable(const AchievementConfig& step);

    /// Off while achievements are locked.
    static bool IsHaveRedPoint(const OrderedMap<std::uint32_t, Ref<AchievementConfig>>& steps);
    static bool IsHaveRedPoint(const List<Ref<AchievementConfig>>& steps);

    static void GotoBtnClicked(const Ref<AchievementConfig>& step);
};

}  // namespace wm
