/*
 * Fills one grade row from its columns and leaves MaxID at the ID of the row loaded last.
 */
#include "pvp/arena/arena_grade_config.h"

namespace wm {

WM_CONFIG_TABLE(ArenaGradeConfigMgr);

void ArenaGradeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Grade, TitleType, Pet, Diamond, Gold, StoreCredit, ArenaPoints, RankCondition,
                    GloryPoints, RuneNumber, RuneGiftBagIcon);
    WM_READ_LANG_COLUMNS(RuneGiftBagDesc);
    MaxID = ID;
}

}  // namespace wm
