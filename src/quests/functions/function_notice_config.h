#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "quests/functions/function_token_type.h"

namespace wm {

enum class eFunctionPromptTimeType : int {
    eFPT_None,
    eFPT_Level,
    eFPT_FinishQuest,
};

/// A function that the HUD announces while it is closed. The rows are announced in the order of their ids.
struct FunctionNoticeConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eFunctionTokenType FunctionID{};
    std::string AtlasName;
    std::string SpriteName;
    std::string FunctionName;

    /// The short line beside the icon.
    std::string UnlockShowWords;
    bool IsPrompt = false;
    eFunctionPromptTimeType PromptTime{};
    std::uint32_t PromptParameter = 0;
    std::uint32_t DelayTime = 0;

    /// The longer text of the details.
    std::string PromptText;
};

using FunctionNoticeConfigMgr = ConfigMgrTemplate<std::uint32_t, FunctionNoticeConfig>;

}  // namespace wm
