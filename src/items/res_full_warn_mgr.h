#pragma once

#include "core/game_module.h"
#include "core/singleton.h"

namespace wm {

/// Warns at every change that leaves the pet storage, the bag or the rune bag nearly full.
class ResFullWarnMgr : public Singleton<ResFullWarnMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

private:
    void OnBagPetInfoSyncAction();
    void OnItemSyncAction();
    void OnRuneUpdateAction();
};

}  // namespace wm
