/*
 * Runs a page's open or close hook before its root node changes state.
 */
#include "quests/windows/quest_info_ui_module.h"

namespace wm {

void IQuestInfoUIModule::SetVisible(bool visible) {
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

}  // namespace wm
