#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "pets/growth/intimacy/intimacy_lerp_data.h"
#include "pets/info/pet_info_module.h"
#include "pets/pet_enums.h"

namespace wm {

class GainApporchRewardItemWidget;
class Label;
class ModelBasePreview;
class PetInfoModuleAttrLabel;
class RewardItemWidget;
class TextureWidget;
struct PetIntimacyConfig;

/// One intimacy bonus of the intimacy page: its value and its lock.
class PetIntimacyAttrWidget : public UIView {
public:
    PetIntimacyAttrWidget(Handle<Node> node, ePetValueType attrType, Action<ePetValueType, bool> onLock);

    void RefreshValue(std::uint32_t value, bool isMax);
    void RefreshLock(bool lock);

    /// Does nothing unless the record holds all six values and locks.
    void Refresh(const MSG::MsgPetInfo& pet, bool isMax);
    void OnSystemFunctionUpdateAction();

private:
    void OnLockClick(bool lock);

    ePetValueType attrType;
    Handle<Label> numberLabel;
    Handle<Node> lockOnButton;
    Handle<Node> lockOffButton;
    bool funcEnable = false;
    Action<ePetValueType, bool> onLock;
};

/// The intimacy page of the pet window: the level and its range, the six bonuses on a chart that moves to
/// each new roll, the stats now and with every free bonus at the top, and the re-roll with its costs. Once
/// all six are full, it asks for the next level.
class PetIntimacyInfoModule : public IPetFunctionInfoModule {
public:
    using LerpData = IntimacyLerpData;

    /// How long the chart takes to reach a new roll.
    static constexpr float kLerpSeconds = 0.3F;
    static constexpr int kMaxLocks = 5;

    explicit PetIntimacyInfoModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void OnSystemFunctionUpdateAction() override;
    void Clear() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void RefreshShown() override { ShowTab(); }
    void ShowTab();
    void ShowChart();
    void ShowComparison();
    void ShowCosts();
    void AskForNextLevel();
    void refreshByData(const LerpData& data);
    void StopAnimation();
    Task animate(LerpData start, LerpData end);
    Task HideTipContaienr(float seconds);
    void OnWashClick();
    void OnLock(ePetValueType attrType, bool lock);
    void OnIntimacyClick();
    void OnUpLvRes();
    void CloseChart();

    Handle<Node> upContainer;
    Handle<Node> centerContainer;
    Handle<Node> numericContainer;
    Handle<Node> downContainer;
    Handle<Node> tipContainer;
    Handle<Node> chartAnchor;
    Handle<TextureWidget> chartTexture;
    Handle<Label> lvLabel;
    Handle<Label> minLabel;
    Handle<Label> maxLabel;
    List<Ref<PetIntimacyAttrWidget>> attrWidgets;
    List<Ref<PetInfoModuleAttrLabel>> compareLabels;
    Ref<GainApporchRewardItemWidget> materialWidget;
    Ref<RewardItemWidget> goldWidget;
    Ref<GainApporchRewardItemWidget> lockMaterialWidget;
    Ref<ModelBasePreview> chartPreview;

    ePetContainerType petContainerType = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t petIndex = 0;
    Ref<PetIntimacyConfig> intimacyCfg;
    std::uint64_t prePetObjId = 0;
    bool isWashing = false;
    std::optional<LerpData> lerpStart;
    std::optional<LerpData> lerpEnd;
    TaskHandle lerpTask;
    TaskHandle tipTask;
};

}  // namespace wm
