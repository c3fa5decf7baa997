#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/ref.h"
#include "world/game_stage.h"

namespace MSG {
struct MsgLotteryEggDrawRes;
}  // namespace MSG

namespace wm {

class BaseUI;
class LotteryEffectShowAction;

/// Takes each egg draw to the lottery stage, plays its show there, reveals the prizes, and returns to the
/// world once the reveal is closed after the show.
class LotterySceneMgr : public Singleton<LotterySceneMgr>, public IGameModule {
public:
    LotterySceneMgr();

    void Init() override;
    void Release() override;

    /// Skips the running show.
    void FinishEffectShow();

    LotteryEffectShowAction& GetEffectShow() const { return *eggEfxShowAction; }

private:
    void OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply);
    void OnStageSwitched(eGameStage current, eGameStage previous);
    void OnStageFailed(eGameStage target, const std::string& sceneName);
    void OnCloseUI(Handle<BaseUI> closed);
    void StartShow();
    void OnShowFinished();
    void ReturnToWorld();

    Ref<MSG::MsgLotteryEggDrawRes> msgRes;
    Ref<LotteryEffectShowAction> eggEfxShowAction;

    /// A draw waits for the stage before its show starts.
    bool isShowWaiting = false;

    /// The egg window comes back with the world.
    bool isReopenEggWindow = false;
};

}  // namespace wm
