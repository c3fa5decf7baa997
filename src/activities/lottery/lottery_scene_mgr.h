#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/ref.h"
#include "pets/acquisition/lottery/lottery_egg_efx_show_action.h"

namespace MSG {
struct MsgLotteryEggDrawRes;
}  // namespace MSG

namespace wm {

class BaseUI;

/// Reveals each egg draw where the player is, and returns him from the lottery stage to the world once the
/// common reward window closes there.
class LotterySceneMgr : public Singleton<LotterySceneMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Skips the running egg show.
    void FinishEffectShow() const;

private:
    void OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply);
    void OnCloseUI(Handle<BaseUI> closed);

    Ref<MSG::MsgLotteryEggDrawRes> msgRes;
    LotteryEggEfxShowAction eggEfxShowAction;
};

}  // namespace wm
