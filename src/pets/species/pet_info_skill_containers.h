#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "pets/species/pet_info_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

struct SkillConfig;

/// A skill's name and description, over the list.
class PetSkillMoreInfoContainer : public UIView {
public:
    explicit PetSkillMoreInfoContainer(Handle<Node> node);

    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void RefreshSkillInfo(const std::string& name, const std::string& describe);
};

/// One skill of a species: name, type, power and PP, and the level or the machine that teaches it.
class PetSkillItemWidget : public IGridItemValue {
public:
    /// A level or a machine below 0 is not shown.
    struct Shown {
        Ref<SkillConfig> skill;
        int level = -1;
        bool isMachine = false;
    };

    explicit PetSkillItemWidget(Action<int> onClickInfoButtonAction)
        : OnClickInfoButtonAction(std::move(onClickInfoButtonAction)) {}

    void Init(Handle<Node> node) override;
    void Refresh(const Shown& shown);

private:
    Action<int> OnClickInfoButtonAction;
    int skillId = 0;
};

/// What the three skill tabs share: a list of skill rows, ordered by their node names, with a description
/// pop-up.
class PetInfoSkillListContainer : public UIView, public IPetInfoContainer {
public:
    explicit PetInfoSkillListContainer(Handle<Node> node);

    void SetVisible(bool visible) override;
    bool IsVaild(const Ref<PetInfoContainerData>&) override { return true; }
    void Refresh(const Ref<PetInfoContainerData>& data) override;
    void Clear() override;

protected:
    /// In the order the species lists them; a later entry of one skill wins.
    virtual List<PetSkillItemWidget::Shown> Collect(const PetConfig& species) const = 0;
    /// Where the list glides to after a fill.
    virtual Vec3 SpringTarget() const { return {352, 278, 0}; }

private:
    void onGridItemClicked(int skillId);

    Handle<Node> scrollViewTransform;
    Ref<UIGridTemplate<std::uint32_t, PetSkillItemWidget>> petSkillsGrid;
    Ref<PetSkillMoreInfoContainer> petSkillMoreInfoContainer;
    /// Where the layout puts the pop-up, with its height in the tab's space.
};

/// The skills a species learns by level, ordered by that level.
class PetInfoSkillContainer : public PetInfoSkillListContainer {
public:
    using PetInfoSkillListContainer::PetInfoSkillListContainer;

protected:
    List<PetSkillItemWidget::Shown> Collect(const PetConfig& species) const override;
};

/// The skills that a skill machine can teach it, by skill id.
class PetInfoTMContainer : public PetInfoSkillListContainer {
public:
    using PetInfoSkillListContainer::PetInfoSkillListContainer;

protected:
    List<PetSkillItemWidget::Shown> Collect(const PetConfig& species) const override;
};

/// The skills that its evolution family hatches with, by skill id; offered only when there are any.
class PetInfoEggSkillContainer : public PetInfoSkillListContainer {
public:
    using PetInfoSkillListContainer::PetInfoSkillListContainer;

    bool IsVaild(const Ref<PetInfoContainerData>& data) override;

protected:
    List<PetSkillItemWidget::Shown> Collect(const PetConfig& species) const override;
    Vec3 SpringTarget() const override { return {352, 197, 0}; }
};

}  // namespace wm
