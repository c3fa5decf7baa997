#pragma once

#include <cstdint>

#include "pets/pet_container_pos.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgRuneTowerLayerInfo;
}

namespace wm {

class Button;
class Label;
class ModelBasePreview;
class PetIconWidget;
class Sprite;
class TextureWidget;
struct RuneTowerConfig;
struct RuneTowerNpcConfig;

/// A keeper of the layer with its strongest pet, or an empty place.
class RuneTowerFightRightNpcGridItem : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// `number` counts from 1.
    void Show(const Ref<RuneTowerNpcConfig>& npc, int number);
    void ShowEmpty();

private:
    Handle<Label> nameLabel;
    Handle<TextureWidget> npcTexture;
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> infoNode;
    Handle<Node> emptyNode;
    Ref<ModelBasePreview> modelPreview;
    Ref<RuneTowerNpcConfig> towerNpcCfg;
};

/// One of the six places of the chosen team; a tap takes the pet out.
class RuneTowerFightRightPetIconWidget : public UIView {
public:
    explicit RuneTowerFightRightPetIconWidget(Handle<Node> node);

    void Clear();
    void Show(const PetContainerPos& pos, bool isForbidden);

private:
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> forbidNode;
    Ref<PetContainerPos> petContainerPos;
};

/// The layer: its art, keepers, the team's power and the two ways to fight it.
class RuneTowerFightRightContainer : public UIView {
public:
    explicit RuneTowerFightRightContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Refresh(const Ref<MSG::MsgRuneTowerLayerInfo>& layerInfo, const Ref<RuneTowerConfig>& row);
    void RefreshPet();

private:
    void Clear();
    void RefreshAutoFightCount();
    void RefreshNpcs(const List<Ref<RuneTowerNpcConfig>>& npcs);
    void RefreshSpecialLayer();
    void OnFight();
    void OnAutoFight();
    static std::uint32_t MaxLayer();
    static bool HasTeamAndFightsLeft();

    Handle<Sprite> towerSprite;
    Handle<Label> layerLabel;
    Handle<Node> specialLayerNode;
    Handle<Label> normalNpcLabel;
    Handle<Label> recommendPowerLabel;
    Ref<UIGridTemplate<std::uint32_t, RuneTowerFightRightNpcGridItem>> npcGrid;
    List<Ref<RuneTowerFightRightPetIconWidget>> petIconList;
    Handle<Label> teamPowerLabel;
    Handle<Label> autoFightCountLabel;
    Handle<Button> autoFightButton;
    Handle<Button> lockAutoFightButton;
    Handle<Label> costLabel;
    Ref<RuneTowerConfig> runeTowerCfg;
    Ref<MSG::MsgRuneTowerLayerInfo> msgTowerLayerInfo;
};

}  // namespace wm
