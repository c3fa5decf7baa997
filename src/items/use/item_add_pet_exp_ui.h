#pragma once

#include <cstdint>

#include "engine/base/task.h"
#include "pets/skills/learn_new_skill_pet_info.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgUseItemRes;
}  // namespace MSG

namespace wm {

class Label;
class PetIconWidget;
class ProgressBar;
class Slider;
struct ItemConfig;
struct LevelConfig;
struct PetConfig;

/// Feeds experience items to one pet of the team, and shows its bar rising.
class ItemAddPetExpUI : public TBaseUI<ItemAddPetExpUI> {
public:
    /// Does nothing unless the slot holds a pet and the bag the item.
    void ShowUI(std::uint32_t slot, std::uint32_t itemId);
    void ShowUseItemRes(const Ref<MSG::MsgUseItemRes>& reply);
    bool IsChangingExp() const { return isChangeingExp; }

    /// How many of those held still raise the pet, counting the one that takes it to its highest level.
    std::uint32_t getCanUseMaxItemNumber() const;

    void OnPassGuide(std::uint32_t guideId);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    std::uint32_t ChosenCount() const;
    void ShowChosenCount();
    void ResetSlider();
    void OnConfirm();
    void ShowPetIcon();
    void ShowLevel(std::uint32_t level);

    /// What it takes to leave the level; 0 where the curve has no such level.
    std::uint32_t ExpToLeave(std::uint32_t level) const;
    void PlayGainSound() const;
    Task AnimateExp();
    void onSetExp(float value);
    void ShowLevelUp();

    Ref<PetIconWidget> petIconWidget;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Handle<Label> addLabel;
    Handle<ProgressBar> expProgressBar;
    Handle<Label> expLabel;
    Handle<Slider> useCntSlider;
    Handle<Label> useCntLabel;

    std::uint32_t petIndex = 0;
    Ref<ItemConfig> item;
    Ref<LevelConfig> curve;

    std::uint32_t curLv = 0;
    std::uint32_t toLv = 0;
    float curExp = 0;
    std::uint32_t toExp = 0;
    std::uint32_t changeLv = 0;
    bool isChangeingExp = false;

    /// Taken when the reply comes, handed on when the bar has risen.
    List<LearnNewSkillPetInfo> petLearnSkillInfoList;
    TaskHandle animation;
};

}  // namespace wm
