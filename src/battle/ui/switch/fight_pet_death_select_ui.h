#pragma once

#include "battle/fight_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

class PetInfo;

/// One pet of the team. A fainted one cannot be tapped.
class FightPetDeathPetWidget : public UIView {
public:
    FightPetDeathPetWidget(Handle<Node> node, Action<> onTap);

    /// Without a pet it is hidden.
    void Refresh(Ref<PetInfo> pet);
    void SetSelected(bool selected) { ShowIfPresent("SelectedSprite", selected); }
    const Ref<PetInfo>& GetPetInfo() const { return petInfo; }

private:
    Handle<Button> button;
    Ref<PetInfo> petInfo;
};

/// Opens by itself when the server asks who takes a fainted pet's place.
class FightPetDeathSelectUI : public TBaseUI<FightPetDeathSelectUI> {
public:
    FightPetDeathSelectUI();

    void Release() override;
    void Show();

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void OnSelectDeathPetAction();
    void OnSwitchRoomStateAction(eFightRoomState state);
    void HidePets();
    void Select(int index);
    void Switch();

    /// In the order of the team.
    List<Ref<FightPetDeathPetWidget>> petWidgets;
    Ref<PetInfo> selectedPet;
};

}  // namespace wm
