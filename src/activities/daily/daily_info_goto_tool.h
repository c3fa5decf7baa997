#pragma once

#include "engine/base/ref.h"

namespace wm {

enum class DailyTaskType : int;
enum class eFunctionTokenType : int;
struct DailyConfig;

/// Sends the player from a daily task's go button to the task's feature.
class DailyInfoGotoTool {
public:
    static void GotoBtnClicked(const Ref<DailyConfig>& row);
    static void Jump(DailyTaskType type);

    /// A locked function shows its unlock reminder.
    static bool CheckFuncIsOpen(eFunctionTokenType function);

private:
    static void GotoConsortiaDonation();
};

}  // namespace wm
