/*
 * Describes a row of the challenge table, which ties a function to the sprite and atlas that draw
 * its door, and names the manager that keys the rows by id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "quests/functions/function_token_type.h"

namespace wm {

/// One door of the challenge menu.
struct ChallengeEntryConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eFunctionTokenType FunctionType = eFunctionTokenType::eFTT_None;
    std::string SpriteName;
    std::string AtlasName;
};

using ChallengeEntryConfigMgr = ConfigMgrTemplate<std::uint32_t, ChallengeEntryConfig>;

}  // namespace wm
