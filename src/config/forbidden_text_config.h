#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/config_mgr_template.h"

namespace wm {

/// A word or phrase that players may not type.
struct ForbiddenTextConfig : ConfigBase {
    void LoadByLine() override;

    /// None when the table has no column for the current language.
    std::optional<std::string> ID;
};

using ForbiddenTextConfigMgr = ConfigMgrTemplate<std::string, ForbiddenTextConfig>;

class ForbiddenTextTool {
public:
    /// Whether the text may not be used. Names and notes forbid line breaks; chat does not.
    static bool IsContainsForbiddenText(std::string_view text, bool forbidLineBreak);
};

}  // namespace wm
