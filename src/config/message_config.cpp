/*
 * Loads the two message tables and gives the layouts one lookup that covers both. Either load
 * installs that lookup, so layouts can find texts as soon as the first table is in.
 */
#include "config/message_config.h"

#include "engine/gui/localiser.h"

namespace wm {
namespace {

std::optional<std::string> FindLayoutText(const std::string& key) {
    // Reads the maps directly and not through `GetConfig`, so a key that only the second table has
    // leaves no error in the log.
    Ref<MessageConfig> record = MessageConfigMgr::Instance().config.Get(key);
    if (!record) {
        record = PreMessageConfigMgr::Instance().config.Get(key);
    }
    return record ? std::optional(record->Message) : std::nullopt;
}

}  // namespace

WM_CONFIG_TABLE(MessageConfigMgr);

void MessageConfig::LoadByLine() {
    WM_READ_COLUMNS(Id);
    WM_READ_LANG_COLUMNS(Message);
}

void MessageConfigMgr::OnLoaded() {
    Localiser::Set(FindLayoutText);
}

void PreMessageConfigMgr::Load(std::string_view text) {
    ConfigUtility::FilleConfig(text, config, "premessage");
    Localiser::Set(FindLayoutText);
}

Ref<PreMessageConfig> PreMessageConfigMgr::GetConfig(const std::string& key) const {
    const Ref<PreMessageConfig> record = config.Get(key);
    if (!record) {
        Log::Error("premessage no config key {0}", key);
    }
    return record;
}

}  // namespace wm
