#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/info/pet_info_module.h"
#include "pets/pet_enums.h"

namespace MSG {
struct MsgPetSkillInfo;
}

namespace wm {

class Label;
class Sprite;
struct SkillConfig;

/// The detail pop-up of a skill, which the skill slots share.
class PetSkillInfoWidget : public UIView {
public:
    explicit PetSkillInfoWidget(Handle<Node> node);

    /// Nothing for a skill without a row.
    void ShowSkillInfo(Vec3 position, std::uint32_t skillId);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

private:
    Handle<Label> skillNameLabel;
    Handle<Label> skillDescLabel;
};

/// One of a pet's four skills, with its category, type, power, accuracy and power points.
class PetSkillWidget : public UIView {
public:
    PetSkillWidget(Handle<Node> node, Ref<PetSkillInfoWidget> infoWidget);

    void Refresh(const Ref<MSG::MsgPetSkillInfo>& skill);

    /// A bare skill, as a new one is shown.
    void Refresh(const SkillConfig& row, std::uint32_t curPP, std::uint32_t maxPP);
    void Clear();
    std::uint32_t GetSkillId() const { return skillId; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetAttributeType(ePetAttributeType type);

private:
    Handle<Sprite> skillCategorySprite;
    Handle<Label> skillNameLabel;
    Handle<Label> ppNumberLabel;
    Handle<Label> skillAttrLabel;
    Handle<Label> powerNumberLabel;
    Handle<Label> hitRateLabel;
    Ref<MSG::MsgPetSkillInfo> msgSkillInfo;
    std::uint32_t skillId = 0;
    Ref<PetSkillInfoWidget> skillInfoWidget;
};

/// The skill page: a pet record's four skills and the way to the skill machine and to recalling skills. In
/// another player's view (no reordering) the skill machine has no button.
class PetSkillInfoModule : public IPetInfoModule {
public:
    static constexpr int kSkillCount = 4;

    PetSkillInfoModule(Handle<Node> node, bool isSwitchSkillable);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) override;
    void OnSystemFunctionUpdateAction() override;
    void Clear() override;
    void OnPreOpen() override;

    const Ref<PetSkillInfoWidget>& GetSkillInfoWidget() const { return skillInfoWidget; }

private:
    void OnSkillMachine();
    void OnSkillRecall();

    Handle<Node> skillMachineButton;
    Handle<Node> skillRecallButton;
    Handle<Node> skillRecallSelectGO;
    Handle<Node> skillRecallUnSelectGO;
    Handle<Label> skillRecallConditionLabel;
    List<Ref<PetSkillWidget>> skillWidgetDict;
    Ref<PetSkillInfoWidget> skillInfoWidget;
};

}  // namespace wm
