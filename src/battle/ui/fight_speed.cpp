/*
 * Applies, cycles and remembers the battle speed level, where level 3 needs the forever card.
 */
#include "battle/ui/fight_speed.h"

#include "activities/charge/month_card_mgr.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "core/time_tool.h"

namespace wm {

int FightSpeed::Apply(int level, const Factors& factors, bool isSave) {
    // A level that isn't granted falls back to 1, not to 2.
    const int granted = level == 2 || (level == 3 && HasTopLevel()) ? level : 1;
    TimeTool::SetTimeScale(factors.at(granted - 1));
    if (isSave) {
        LocalSave::SetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, granted);
    }
    return granted;
}

// With the card 1, 2, 3 lead to 2, 3, 1; without it 1 and 2 alternate.
int FightSpeed::Next(int level) {
    return level % (HasTopLevel() ? 3 : 2) + 1;
}

int FightSpeed::Saved() {
    return LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 1);
}

bool FightSpeed::HasTopLevel() {
    return MonthCardMgr::Instance().IsHaveForeverCard();
}

}  // namespace wm
