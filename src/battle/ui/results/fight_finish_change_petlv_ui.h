#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgFightFinishedPetChangeLvInfo;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class FightRoom;

/// Fills the fighting pet's experience bar after a battle and, when it has gained a level, shows its new
/// stats.
class FightFinishChangePetlvUI : public TBaseUI<FightFinishChangePetlvUI> {
public:
    /// `onFinished` runs once, also when something is missing, but never after the battle.
    void ShowUI(Ref<MSG::MsgFightFinishedPetChangeLvInfo> change, Action<> onFinished);

protected:
    void OnInitUICtrl() override;

private:
    Task Play(Handle<FightRoom> room);
    Task Fill(Handle<FightRoom> room);
    void Announce(const FightRoom& room);
    void ShowValues();
    void Finish();

    Ref<MSG::MsgFightFinishedPetChangeLvInfo> changeInfo;
    Ref<MSG::MsgPetInfo> petInfo;
    Action<> finishedAction;
    TaskHandle playing;
};

}  // namespace wm
