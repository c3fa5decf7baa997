#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/info/pet_info_module.h"

namespace wm {

class GainApporchRewardItemWidget;
class Label;
class PetInfoModuleAttrLabel;
class RewardItemWidget;
class Sprite;
class StarPanelWidget;
struct PetUpStarLvConfig;

/// The star page of the pet window: the star grade, what its next step asks for, the stats before and after
/// it, and the star-up, whose reply plays the step on the star panel.
class PetStarInfoModule : public IPetFunctionInfoModule {
public:
    explicit PetStarInfoModule(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) override;
    bool IsHaveRedPoint() const override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void RefreshShown() override { ShowTab(); }
    void ShowTab();
    void ShowCosts();
    void OnUpStarClick();
    void OnUpStarRes();

    Handle<Node> topContainer;
    Handle<Node> downContainer;
    Handle<Node> lvContainer;
    Handle<Node> numericContainer;
    List<Ref<PetInfoModuleAttrLabel>> attrLabels;
    Handle<Sprite> fromStarSprite;
    Handle<Sprite> toStarSprite;
    Ref<StarPanelWidget> starPanelWidget;
    Ref<GainApporchRewardItemWidget> materialItemWidget;
    Ref<RewardItemWidget> goldItemWidget;
    Handle<Node> upStarButton;
    Handle<Label> lvLabel;

    Ref<PetUpStarLvConfig> petUpStarLvCfg;
    std::uint32_t maxSubStar = 0;
    Ref<PetUpStarLvConfig> prevPetUpStarLvCfg;
    std::uint32_t prevMaxSubStar = 0;
    bool isUpping = false;

    /// The pet whose step before the last star-up is recorded, 0 for none; the reply plays only for it.
    std::uint64_t prevStepPetId = 0;
};

}  // namespace wm
