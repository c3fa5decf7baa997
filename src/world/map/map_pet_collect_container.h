#pragma once

#include "ui/framework/ui_grid_template.h"

namespace wm {

class RewardItemWidget;
struct PetAreaPetConfig;
struct SceneConfig;
struct WorldMapConfig;

/// One wild pet of a map, with a button that walks to where it lives.
class MapPetCollectItemWidget : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(Ref<SceneConfig> scene, Ref<PetAreaPetConfig> habitat);

private:
    void ShowAttribute(int slot, int type);
    void OnClicked();

    Ref<SceneConfig> sceneConfig;
    Ref<PetAreaPetConfig> petAreaPetConfig;
    Ref<RewardItemWidget> rewardItemWidget;
};

/// The wild pets of a world-map entry, and the reward for catching them all.
class MapPetCollectContainer : public UIView {
public:
    explicit MapPetCollectContainer(Handle<Node> node);

    void Refresh(Ref<WorldMapConfig> entry);
    void OnRedpointUpdate();

private:
    void ClaimReward();
    void ShowRewardTip();

    UIGridTemplate<std::uint32_t, MapPetCollectItemWidget> collectItemList;
    Handle<Button> rewardButton;
    Ref<WorldMapConfig> worldMapCfg;
};

}  // namespace wm
