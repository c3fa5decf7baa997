/*
 * Registers the loading tips and reads each in the current language.
 */
#include "config/loading_tips_config.h"

namespace wm {

WM_CONFIG_TABLE(LoadingTipsConfigMgr);

void LoadingTipsConfig::LoadByLine() {
    WM_READ_COLUMNS(ID);
    WM_READ_LANG_COLUMNS(Tip);
}

}  // namespace wm
