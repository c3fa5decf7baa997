#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetLearnSkillInfo;
struct MsgPetSkillInfo;
}  // namespace MSG

namespace wm {

class Label;
class PetSkillInfoWidget;
class PetSkillWidget;
struct SkillConfig;

/// One skill line of the learn-skill window. A known skill asks before it is forgotten; the new skill's
/// own line chooses nothing.
class LearnSkillWidget : public UIView {
public:
    /// Line index and the skill it held, 0 for an empty line.
    using SelectAction = Action<std::uint32_t, std::uint32_t>;

    LearnSkillWidget(Handle<Node> node, std::uint32_t unIndex, Ref<PetSkillInfoWidget> infoWidget,
                     SelectAction onSelectSkillAction);

    void Refresh(const SkillConfig& row, std::uint32_t curPP, std::uint32_t maxPP);
    void Refresh(const Ref<MSG::MsgPetSkillInfo>& skill);
    void Clear();
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetAttributeType(ePetAttributeType type);
    std::uint32_t GetSkillId() const;

private:
    void OnPressed();
    void Select(std::uint32_t skillId);

    std::uint32_t unIndex;
    Ref<PetSkillWidget> display;
    SelectAction onSelectSkillAction;
};

/// Asks which known skill a team pet forgets for a new one, or whether it gives the new one up.
class LearnSkillUI : public TBaseUI<LearnSkillUI> {
public:
    static constexpr int kSkillCount = 4;
    static constexpr float kFinishDelaySeconds = 0.2F;

    /// Pet object id, line index (0 to give up), new skill, replaced skill.
    using SelectAction = Action<std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t>;

    int GetOpenPrority() override { return -100; }

    /// False, and nothing opens, when the pet is not in the team or the skill has no row.
    bool Show(std::uint64_t petObjId, const Ref<MSG::MsgPetLearnSkillInfo>& learnSkillInfo,
              Action<> onHandleFinished, SelectAction onSelectSkill);
    bool Show(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t newSkillId, Action<> onHandleFinished,
              SelectAction onSelectSkill);

    const Ref<PetSkillInfoWidget>& GetPetSkillInfoWidget() const { return skillInfoWidget; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Choose(std::uint32_t index, std::uint32_t replacedSkillId);
    void GiveUp();
    void RefreshKnownSkills();
    void ReloadPet();

    Ref<MSG::MsgPetInfo> petInfo;
    std::uint32_t newSkillId = 0;
    Action<> onHandleFinishedAction;
    SelectAction onSelectSkillAction;
    Handle<Label> petLabel;
    Handle<Label> descLabel;
    Ref<PetSkillInfoWidget> skillInfoWidget;
    Ref<LearnSkillWidget> newSkillWidget;
    List<Ref<LearnSkillWidget>> skillWidgets;
};

}  // namespace wm
