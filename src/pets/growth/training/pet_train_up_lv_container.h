#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_part.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetTrainItemWidget;
class ProgressBar;
struct PetConfig;
struct PetTrainConfig;
struct PetTrainItemConfig;

/// Trains the selected stat: by one item, or in a one-key run that feeds every held item up to the stage cap.
/// A run sends one request on each redraw, so it goes on with the record that each reply brings.
class PetTrainUpLvContainer : public UIPart {
public:
    static constexpr int kItemCount = 5;

    explicit PetTrainUpLvContainer(Handle<Node> node);

    void SetOnOneKeyLvUp(Action<ePetValueType> action) { onOneKeyLvUp = std::move(action); }
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, ePetValueType stat);
    /// Opening or closing ends a one-key run.
    void OnPreOpen() override;
    void OnPreClose() override;
    void PlayExpEffect();
    bool OneKeyLvUpMode() const { return oneKeyLvUpMode; }

private:
    struct Progress {
        std::uint32_t level = 0;
        std::uint32_t exp = 0;
    };

    void refreshImpl();
    void ShowProgress(const Progress& progress);
    void ContinueOneKey(const Progress& progress);
    void EndOneKey();
    Progress CurrentProgress() const;
    std::uint32_t NeedExp() const;
    void OnItemClick(std::uint32_t itemId);
    void OnOneKeyTrain();
    void OnConvert();
    void RefreshItems();

    List<Ref<PetTrainItemWidget>> itemWidgets;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Handle<Label> expLabel;
    Handle<Label> maxLevelTipLabel;
    Handle<ProgressBar> expBar;
    Handle<Node> expEffectPointGO;
    Ref<MSG::MsgPetInfo> petInfo;
    Ref<PetConfig> petCfg;
    ePetValueType attrType = ePetValueType::ePVT_Hp;
    std::uint64_t prevPetObjId = 0;
    ePetValueType prevAttrType = ePetValueType::ePVT_Hp;
    Ref<PetTrainConfig> trainCfg;
    Ref<PetTrainItemConfig> trainItemCfg;
    std::uint32_t maxLv = 0;
    bool oneKeyLvUpMode = false;
    std::uint32_t startLv = 0;
    bool hasLvUp = false;
    Action<ePetValueType> onOneKeyLvUp;
};

}  // namespace wm
