/*
 * Runs the finish callback within the call that starts the show, and on finishing hides the shared
 * reward window if it is visible.
 */
#include "pets/acquisition/lottery/lottery_egg_efx_show_action.h"

#include "items/rewards/windows/reward_ui.h"

namespace wm {

void LotteryEggEfxShowAction::Show(const Prizes& /*prizes*/, const Action<>& onFinish) const {
    // The local copy keeps the callback alive even if running it replaces the action that the
    // reference names.
    const Action<> finish = onFinish;
    finish();
}

void LotteryEggEfxShowAction::Finish() const {
    RewardUI& rewards = RewardUI::Instance();
    if (rewards.IsVisible()) {
        rewards.SetVisible(false);
    }
}

}  // namespace wm
