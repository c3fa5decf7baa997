#pragma once

#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// One text that the player sees. Read through `MsgCfgTool`.
struct MessageConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::string Id;
    std::string Message;
};

/// Also gives the layouts their "@Key" texts.
class MessageConfigMgr : public Singleton<MessageConfigMgr>, public ConfigTable<std::string, MessageConfig> {
protected:
    void OnLoaded() override;
};

using PreMessageConfig = MessageConfig;

/// The texts that exist before any bundle is downloaded. Read through `PreMsgCfgTool`, and by layouts
/// for a key that the message table lacks.
class PreMessageConfigMgr : public Singleton<PreMessageConfigMgr> {
public:
    void Load(std::string_view text);

    /// Every miss is logged.
    Ref<PreMessageConfig> GetConfig(const std::string& key) const;

    OrderedMap<std::string, Ref<PreMessageConfig>> config;
};

}  // namespace wm
