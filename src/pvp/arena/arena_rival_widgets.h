#pragma once

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgArenaFightPlayerItem;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class Label;
class PetIconWidget;
class Sprite;

/// One rival of the arena, with his defence's power and the challenge button.
class ArenaPlayerRivalWidget : public UIView {
public:
    explicit ArenaPlayerRivalWidget(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgArenaFightPlayerItem>& rival);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    /// Every pet must have a kind that today's rule admits.
    static bool isCanFightByPetAttrList(const List<Ref<MSG::MsgPetInfo>>& pets);

private:
    void OnChallenge();

    Ref<MSG::MsgArenaFightPlayerItem> playerInfo;
    Handle<Label> levelLabel;
    Handle<Sprite> playerHead;
    Handle<Label> playerName;
    Handle<Label> pointLabel;
    Handle<Label> fightPower;
    Handle<Sprite> gradeSprite;
    Handle<Node> battleState;
    Handle<Node> challengeButton;
};

/// The six pets of a player, beside his row.
class ArenaRivalPetContainer : public UIView {
public:
    static constexpr int kPets = 6;

    explicit ArenaRivalPetContainer(Handle<Node> node);

    void ShowWithPos(Vec3 worldPosition, const List<Ref<MSG::MsgPetInfo>>& pets, float x, float yOffset);
    void Refresh(const List<Ref<MSG::MsgPetInfo>>& pets);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    List<Ref<PetIconWidget>> icons;
};

}  // namespace wm
