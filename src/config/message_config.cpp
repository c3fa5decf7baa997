#include "config/message_config.h"

namespace wm {

WM_CONFIG_TABLE(MessageConfigMgr);

void MessageConfig::LoadByLine() {
    WM_READ_COLUMNS(Id);
    WM_READ_LANG_COLUMNS(Message);
}

void PreMessageConfigMgr::Load(std::string_view text) {
    ConfigUtility::FilleConfig(text, config, "premessage");
}

Ref<PreMessageConfig> PreMessageConfigMgr::GetConfig(const std::string& key) const {
    const Ref<PreMessageConfig> record = config.Get(key);
    if (!record) {
        Log::Error("premessage no config key {0}", key);
    }
    return record;
}

}  // namespace wm
