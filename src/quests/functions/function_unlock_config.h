#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

enum class eFunctionUnlockType : int {
    eFUT_None,
    eFUT_Level,
    eFUT_FinishQuest,
    eFUT_TalkWithNpc,
    eFUT_EnterScene,
    eFUT_LoginDay,
    eFUT_OnlineTime,
    eFUT_ForceTalk,
};

/// What the player is told about a function. Whether it is open is for the server alone to say.
struct FunctionUnlockConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Function"; }
    void LoadByLine() override;

    /// An `eFunctionTokenType`.
    std::uint32_t Function = 0;
    std::string SystemName;
    eFunctionUnlockType UnlockCondition{};

    /// The level or the quest of the condition.
    std::uint32_t ConditionNum = 0;
    std::string UnlockReminder;
};

using FunctionUnlockConfigMgr = ConfigMgrTemplate<std::uint32_t, FunctionUnlockConfig>;

}  // namespace wm
