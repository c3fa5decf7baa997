#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct FightPetSkill;
struct MsgPetSkillInfo;
}  // namespace MSG

namespace wm {

class Label;
class Sprite;
struct SkillConfig;

/// One skill of the skill picker, from a pet's record or from a battle. It holds the record of its last
/// refresh.
class SkillItemUseWidget : public UIView {
public:
    SkillItemUseWidget(Handle<Node> node, Action<std::uint32_t> onSkillSelect);

    void Refresh(const Ref<MSG::MsgPetSkillInfo>& skill);
    void Refresh(const Ref<MSG::FightPetSkill>& skill);
    void Refresh(const SkillConfig& skill, std::uint32_t curPP, std::uint32_t maxPP);
    void SetAttributeType(ePetAttributeType type);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void Clear();

private:
    void OnClick();

    Handle<Sprite> skillBgSprite;
    Handle<Label> skillNameLabel;
    Handle<Label> skillAttrLabel;
    Handle<Label> ppNumberLabel;
    Ref<MSG::MsgPetSkillInfo> fieldPetSkillInfo;
    Ref<MSG::FightPetSkill> fightPetSkillInfo;
    Action<std::uint32_t> onSkillSelect;
};

}  // namespace wm
