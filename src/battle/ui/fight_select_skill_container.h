#pragma once

#include "config/pet_attribute_type.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct FightPetSkill;
}  // namespace MSG

namespace wm {

class PetInfo;

/// One skill slot: a tap uses the skill, and holding it explains it.
class FightSkillContainer : public UIView {
public:
    FightSkillContainer(Handle<Node> node, int skillIndex);

    /// A skill that the table lacks leaves the slot as it was.
    void FillSkillInfo(const Ref<MSG::FightPetSkill>& skill);
    void Clear();
    Ref<MSG::FightPetSkill> getSkillInfo() const { return skillInfo; }

private:
    void SetAttributeType(ePetAttributeType type);
    void ShowContent(bool shown);
    void UseSkill() const;

    int skillIndex;
    Ref<MSG::FightPetSkill> skillInfo;
};

class FightSelectSkillContainer : public UIView {
public:
    explicit FightSelectSkillContainer(Handle<Node> node);

    /// The pet's skills, or the last resort once they are all spent.
    void Refresh(const PetInfo& pet);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void ClearAll();
    void RefreshSkillIndex(int index, const Ref<MSG::FightPetSkill>& skillInfo);

private:
    OrderedMap<int, Ref<FightSkillContainer>> skillContainerDict;
};

}  // namespace wm
