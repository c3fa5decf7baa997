#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Button;
class Label;
class Sprite;
struct ItemConfig;
struct PetConfig;
struct SkillConfig;

/// One skill scroll of the bag, with the skill it teaches. Dimmed once the bag no longer holds it.
class SkillMachineWidget : public ITableItemValue {
public:
    /// With the cell's item id.
    using SelectAction = Action<std::uint32_t>;

    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(std::uint32_t itemId, SelectAction onSelect);
    void SetEnabled(bool enabled);
    void SelectSkillMachine();
    void UnCheck();
    void setAttributeType(ePetAttributeType type);

    const Ref<ItemConfig>& GetItemConfig() const { return itemCfg; }
    const Ref<SkillConfig>& GetSkillConfig() const { return skillCfg; }

private:
    void Refresh(const SkillConfig& skill);

    Handle<Button> boxCollider;
    Handle<Sprite> skillBgSprite;
    Handle<Sprite> skillCategorySprite;
    Handle<Label> skillNameLabel;
    Handle<Label> ppNumberLabel;
    Handle<Label> skillAttrLabel;
    Handle<Label> powerNumberLabel;
    Handle<Label> hitRateLabel;
    Handle<Node> checkSprite;
    Handle<Node> maskSprite;
    Ref<ItemConfig> itemCfg;
    Ref<SkillConfig> skillCfg;
    SelectAction onSelectSkillAction;
};

/// Teaches the pet window's team pet a skill from a scroll in the bag, one that its family can learn. The
/// learn-skill window then asks which slot takes it.
class SkillMachineUI : public TBaseUI<SkillMachineUI> {
public:
    /// Nothing opens without a selected pet of a known species.
    void ShowUI();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    using MachineGrid = UIGridTemplate<std::uint32_t, SkillMachineWidget>;

    static Ref<PetConfig> getCurrentPetConfig();
    void refresh(bool isReposition);
    void onItemUpdate() { refresh(false); }
    void onSkillMachineWidgetSelected(std::uint32_t itemId);
    void OnLearn();
    void OnSlotChosen(std::uint32_t teamSlot, std::uint32_t index, std::uint32_t replacedSkillId);

    Ref<MachineGrid> skillMachineDict;
    Handle<Node> noSkillMachineWidget;
    Handle<Label> descLabel;
    Ref<SkillMachineWidget> curMachineWidget;
};

}  // namespace wm
