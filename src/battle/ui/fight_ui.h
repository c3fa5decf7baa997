/*
 * Declares the battle window, which owns the corner, command and pet panels and routes battle
 * events to them. What exists once per side is grouped in Side, so a refresh picks own or enemy
 * and then treats both alike. Outside callers show or hide groups of panels, or look up a panel by
 * the id of the pet it shows.
 */
#pragma once

#include "battle/fight_enums.h"
#include "ui/framework/base_ui.h"
#include "world/game_stage.h"

namespace MSG {
struct MsgFightSendEmojiRes;
}  // namespace MSG

namespace wm {

// These classes are only named here, so code that calls into a container has to include that
// container's own header.
class Button;
class FightBallContainer;
class FightBottomRightContainer;
class FightDialogContainer;
class FightMiddleRightContainer;
class FightPetAbilityContainer;
class FightPetInfoContainer;
class FightRoom;
class FightTopLeftContainer;
class Label;
class PetAttrStateContainer;
class PetInfo;
class Sprite;

/// The window over every battle but a hunt. It shows and hides itself as the battle goes.
class FightUI : public TBaseUI<FightUI> {
public:
    void Init() override;
    void Release() override;

    void ShowUIOnlyTopLeftContainer();
    void SetExcepPetInfoVisible(bool value);
    void SetPetInfoVisible(bool value);
    void SetPlayerPetInfoVisible(bool value);
    void SetBallBackButtonVisible(bool value);

    // This getter and the two below return an empty reference until OnInitUICtrl has run.
    Ref<FightTopLeftContainer> GetTopLefContainer() const { return topLeftContainer; }
    Ref<FightBottomRightContainer> GetBottomRightContainer() const { return bottomRightContainer; }
    Ref<FightMiddleRightContainer> GetMiddleRightContainer() const { return middleRightContainer; }

    /// Empty when neither side shows that pet.
    Ref<FightPetInfoContainer> GetPetUIContainer(std::uint64_t petObjId) const;
    Ref<PetAttrStateContainer> GetPetAttrStateContainer(std::uint64_t petObjId) const;
    Ref<FightPetAbilityContainer> GetPetAbilityContainer(std::uint64_t petObjId) const;

    void RefreshUI();
    void RefreshPetInfo(const PetInfo& pet);
    void RefreshRoundLabel(const Ref<FightRoom>& fightRoom);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    // The panels of one side of the battle. A default one has only empty references, which is how
    // SideOf reports that it found nothing.
    struct Side {
        Ref<FightPetInfoContainer> info;
        Ref<PetAttrStateContainer> stages;
        Ref<FightPetAbilityContainer> ability;
        Ref<FightBallContainer> balls;
        Ref<FightDialogContainer> dialog;
    };

    // The key is 1 for the player's side and 2 for the enemy's.
    Side BindSide(int key) const;
    Side SideOf(std::uint64_t petObjId) const;
    void RefreshCamp(const FightRoom& room, eFightCampType type);
    void BeginChoice();

    /// Whether the current battle is this window's, and its layout is there.
    bool IsInCharge();
    void OnPreStartFightAction();
    void OnReadyUseCommandAction();
    void OnSwitchRoomState(eFightRoomState state);
    void OnEndFightAction();
    void OnSystemFunctionUpdateAction();
    void OnSwitchGameStageSuccessAction(eGameStage entered, eGameStage left);
    void OnFightSendDialogRes(Ref<MSG::MsgFightSendEmojiRes> reply);

    Ref<FightTopLeftContainer> topLeftContainer;
    // Declared before middleRightContainer, which is given a pointer to it. Members are destroyed
    // in reverse order, so this reference is dropped later.
    Ref<FightBottomRightContainer> bottomRightContainer;
    Ref<FightMiddleRightContainer> middleRightContainer;
    Handle<Button> ballBackButton;
    // The player's side, whichever camp the player fights in.
    Side own;
    Side enemy;
    Handle<Sprite> isCatchedSprite;
    Handle<Label> fightRoundLable;
    Handle<Label> totalDamageLabel;
};

}  // namespace wm
