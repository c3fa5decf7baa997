/*
 * Loads one row of the table, with the player's texts read as language columns.
 */
#include "quests/functions/function_unlock_config.h"

namespace wm {

WM_CONFIG_TABLE(FunctionUnlockConfigMgr);

void FunctionUnlockConfig::LoadByLine() {
    WM_READ_COLUMNS(Function, UnlockCondition, ConditionNum);
    WM_READ_LANG_COLUMNS(SystemName, UnlockReminder);
}

}  // namespace wm
