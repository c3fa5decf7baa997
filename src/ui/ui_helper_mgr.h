#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "world/game_stage.h"

namespace wm {

/// Closes all windows on the way to the login or to a battle.
class UIHelperMgr : public Singleton<UIHelperMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
};

}  // namespace wm
