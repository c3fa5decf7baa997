#pragma once

#include "engine/base/ordered_map.h"
#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgFightFinishedPetChangeLvInfo;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class FightRoom;
class Label;

/// One of the six stats of the level-change window: its value at the new level and what it gained.
class FightChangePetLvValueWidget : public UIView {
public:
    explicit FightChangePetLvValueWidget(Handle<Node> node);

    void Refresh(std::int64_t value, std::int64_t gain);

private:
    Handle<Label> curValueLabel;
    Handle<Label> addValueLabel;
};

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

    OrderedMap<ePetValueType, Ref<FightChangePetLvValueWidget>> valueWidgets;
    Ref<MSG::MsgFightFinishedPetChangeLvInfo> changeInfo;
    Ref<MSG::MsgPetInfo> petInfo;
    Action<> finishedAction;
    TaskHandle playing;
};

}  // namespace wm
