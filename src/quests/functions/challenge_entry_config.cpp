/*
 * Loads the four columns of a challenge entry row from its table.
 */
#include "quests/functions/challenge_entry_config.h"

namespace wm {

WM_CONFIG_TABLE(ChallengeEntryConfigMgr);

void ChallengeEntryConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, FunctionType, SpriteName, AtlasName);
}

}  // namespace wm
