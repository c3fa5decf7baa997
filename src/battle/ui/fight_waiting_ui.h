#pragma once

#include "battle/fight_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// Shown while a battle waits for the other player.
class FightWaitingUI : public TBaseUI<FightWaitingUI> {
public:
    FightWaitingUI();

    void Release() override;

private:
    void Open() { SetVisible(true); }
    void Close();
    void OnSwitchRoomStateAction(eFightRoomState state);
};

}  // namespace wm
