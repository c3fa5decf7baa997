/*
 * Looks the key up in the pre-login message table and returns its text, or a copy of the fallback
 * when there is no row.
 */
#include "ui/boxes/pre_start_text.h"

#include "config/message_config.h"

namespace wm {

std::string PreStartTextOr(const std::string& key, std::string_view fallback) {
    const Ref<PreMessageConfig> text = PreMessageConfigMgr::Instance().config.Get(key);
    return text ? text->Message : std::string(fallback);
}

}  // namespace wm
