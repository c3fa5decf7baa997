#pragma once

#include "config/pet_attribute_type.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct FightPetSkill;
}  // namespace MSG

namespace wm {

class Label;
class PetInfo;
class Sprite;
enum class ePetSkillEffect : int;

/// One skill slot: a tap uses the skill, and holding it explains it.
class FightSkillContainer : public UIView {
public:
    FightSkillContainer(Handle<Node> node, int skillIndex);

    /// A skill that the table lacks leaves the slot as it was.
    void FillSkillInfo(const Ref<MSG::FightPetSkill>& skill);
    void Clear();
    void SetAttributeType(ePetAttributeType type);
    void SetPPValue(int curPP, int maxPP);
    void SetSkillEffect(ePetSkillEffect effect);
    Ref<MSG::FightPetSkill> getSkillInfo() const { return skillInfo; }

private:
    void UseSkill() const;

    Handle<Sprite> categorySprite;
    Handle<Label> nameLabel;
    Handle<Label> attributeLabel;
    Handle<Sprite> ppParentSprite;
    Handle<Label> ppLabel;
    Handle<Sprite> effectUpSprite;
    Handle<Sprite> effectDownSprite;
    Handle<Sprite> noEffectSprite;
    Handle<Label> emptyLabel;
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
    void ClearIndex(int index);
    void RefreshSkillIndex(int index, const Ref<MSG::FightPetSkill>& skillInfo);

private:
    OrderedMap<int, Ref<FightSkillContainer>> skillContainerDict;
};

}  // namespace wm
