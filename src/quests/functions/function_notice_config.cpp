/*
 * Loads a notice row: eight plain columns, and three texts read through the language columns.
 */
#include "quests/functions/function_notice_config.h"

namespace wm {

WM_CONFIG_TABLE(FunctionNoticeConfigMgr);

void FunctionNoticeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, FunctionID, AtlasName, SpriteName, IsPrompt, PromptTime, PromptParameter, DelayTime);
    WM_READ_LANG_COLUMNS(FunctionName, UnlockShowWords, PromptText);
}

}  // namespace wm
