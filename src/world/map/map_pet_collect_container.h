#pragma once

#include "ui/framework/ui_grid_template.h"
#include "world/map/map_tool.h"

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

    /// The area of the scene where the pet lives; empty when there is none.
    static Ref<FishAreaConfig> GetFishAreaCfg(const SceneConfig& scene, const PetAreaPetConfig& pet);
    static Ref<PetAreaConfig> GetPetAreaCfg(const SceneConfig& scene, const PetAreaPetConfig& pet);

private:
    static void TryWalk(int sceneId, Vec3 target);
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

    /// As the label shows them: a claim goes by these until the next refresh.
    MapTool::Progress progress;
};

}  // namespace wm
