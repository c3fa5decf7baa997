#pragma once

#include "engine/base/list.h"
#include "pets/info/pet_new_base_info_module.h"
#include "pets/species/pet_info_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class RuneWidget;

class Label;
class PetAttrWidget;
class PetTrainAttrWidget;
class Sprite;

/// What both pages of another player's pet show at the top: fight power, stars, types and level.
class PlayerPetSummary : public UIView {
public:
    explicit PlayerPetSummary(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet, const PetConfig& species);

private:
    Handle<Label> fightPowerLabel;
    Handle<Sprite> starSprite;
    Ref<PetAttrWidget> attrWidget1;
    Ref<PetAttrWidget> attrWidget2;
    Handle<Label> levelLabel;
};

/// The basic page: nature, ability, species total, held item, the six stats coloured by the nature with
/// their rune bonus, and the skills.
class PlayerPetInfoContainer : public UIView, public IPetInfoContainer {
public:
    static constexpr int kSkillCount = 4;

    explicit PlayerPetInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) override { parentGO->SetActive(visible); }
    bool IsVaild(const Ref<PetInfoContainerData>&) override { return true; }
    void Refresh(const Ref<PetInfoContainerData>&) override {}
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void Clear() override;

private:
    void ShowSkills(const MSG::MsgPetInfo& pet);

    PlayerPetSummary summary;
    Handle<Label> characteristicLabel;
    Handle<Label> zhongzuValue;
    Handle<Label> carryItemLabel;
    Handle<Label> characterLabel;
    List<PetBaseInfoAttr> attrLabelDict;
    List<Handle<Label>> skillLabels;
    List<Handle<Sprite>> skillSprites;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// The cultivation page: training stages, intimacy stats against the level's maximum, and runes.
class PlayerPetDetailInfoContainer : public UIView, public IPetInfoContainer {
public:
    explicit PlayerPetDetailInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) override { parentGO->SetActive(visible); }
    bool IsVaild(const Ref<PetInfoContainerData>&) override { return true; }
    void Refresh(const Ref<PetInfoContainerData>&) override {}
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void Clear() override;

private:
    PlayerPetSummary summary;
    List<Ref<PetTrainAttrWidget>> attrWidgets;
    List<PetBaseInfoAttr> attrLabelDict;
    List<Ref<RuneWidget>> runeWidgetDict;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
