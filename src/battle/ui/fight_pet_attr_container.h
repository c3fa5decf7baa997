#pragma once

#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct FightPetSkill;
}  // namespace MSG

namespace wm {

class PetInfo;
enum class ePetSkillEffect : int;

/// The badge of one elemental type.
class PetAttrUI : public UIView {
public:
    using UIView::UIView;

    void SetAttrType(ePetAttributeType type);
    void SetSigleAttrType(ePetAttributeType type);
    void Clear() { parentGO->SetActive(false); }

private:
    void Show(std::string_view atlasName, std::string spriteName, std::string text);
};

/// A skill, and how it would do against the pet opposite. Hidden while there is none.
class FightPetPressSkillInfoUI : public UIView {
public:
    /// Only the attribute panel's rows show the skill's type as a sprite.
    FightPetPressSkillInfoUI(Handle<Node> node, bool hasAttrSprite);

    void SetPetInfo(const Ref<MSG::FightPetSkill>& skill);
    void Clear();
    void SetSkillEffect(ePetSkillEffect effect);

private:
    bool hasAttrSprite;
};

/// A reserve pet with its stats and skills. Layouts use the prefab `fight_pet_panel`.
class FightPetAttrContainer : public UIView {
public:
    using UIView::UIView;

    void Refresh(const Ref<PetInfo>& pet);
    int GetSkillCount() const { return skillCount; }
    void SetVisable(bool visible) { parentGO->SetActive(visible); }

private:
    int skillCount = 1;
};

/// The same without the stats, while the pet's button is held. `position` is the button's local one.
class FightPetPressUI : public TBaseUI<FightPetPressUI> {
public:
    void Show(Vec3 position, const Ref<PetInfo>& pet);
};

}  // namespace wm
