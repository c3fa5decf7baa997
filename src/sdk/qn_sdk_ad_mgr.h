#pragma once

#include "core/singleton.h"
#include "sdk/channels/sdk_implment.h"
#include "world/game_stage.h"

namespace MSG {
struct MsgPlayerChangeLvSync;
}

namespace wm {

struct QNSDKReturn_CompletedPurchased;

/// Watches the game for the moments that the channel's statistics want.
class QNSDKADMgr : public QNSingleton<QNSDKADMgr> {
public:
    /// Once a game; `Release` ends it.
    void Init();
    void Release();
    void GameEvent(SDKGameEvent event);

    void sdkToOrielCompletedPurchase(Ref<QNSDKReturn_CompletedPurchased> purchase);
    void onSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);
    void onPlayerLevChange(Ref<MSG::MsgPlayerChangeLvSync> sync);
};

}  // namespace wm
