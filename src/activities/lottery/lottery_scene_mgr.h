#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "world/game_stage.h"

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
    static void FinishEffectShow();

    /// Draws that came while the stage switched, not revealed yet.
    int WaitingDrawCount() const { return waitingDraws.Count(); }

private:
    void OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply);
    void OnStageSwitchEnded();
    void OnCloseUI(Handle<BaseUI> closed);
    void Reveal(const Ref<MSG::MsgLotteryEggDrawRes>& reply);
    void RevealWaitingDraws();

    Ref<MSG::MsgLotteryEggDrawRes> msgRes;

    /// A reveal opened during a switch would be lost with the scene, and a second one would replace the first.
    List<Ref<MSG::MsgLotteryEggDrawRes>> waitingDraws;
};

}  // namespace wm
