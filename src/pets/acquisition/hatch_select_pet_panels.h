#pragma once

#include <array>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetSkillInfo;
}  // namespace MSG

namespace wm {

class CharactersticInfoContainer;
class Label;
class ModelPreviewWidget;
class PetAbilityMoreInfoContainer;
class PetAttrMoreInfoContainer;
class ProgressBar;
class RewardItemWidget;
class Sprite;

/// Model, level, name, sex, nature and held item of the chosen parent.
class HatchSelectPetTopMainInfoContainer : public UIView {
public:
    explicit HatchSelectPetTopMainInfoContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    void OnPreOpen();
    void OnPreClose();

    /// "{0}+10% {1}-10%" with what the nature raises and lowers.
    static std::string NatureText(std::uint32_t nature);

private:
    void OnHeldItemPress();
    void OnNatureInfo();

    Handle<Label> levelLabel;
    List<Handle<Node>> starSprites;
    Ref<ModelPreviewWidget> previewWidget;
    Handle<Node> emptyItemSprite;
    Ref<RewardItemWidget> heldItemWidget;
    Handle<Node> heldItemButton;
    Handle<Sprite> sexSprite;
    Handle<Label> nameLabel;
    Handle<Label> natureLabel;
    Ref<CharactersticInfoContainer> natureInfo;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// Hit points, experience, egg groups, types and ability of the chosen parent.
class HatchSelectPetDownMainInfoContainer : public UIView {
public:
    explicit HatchSelectPetDownMainInfoContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void Clear();

    /// The first two groups.
    static std::string EggGroupText(const List<ePetEggGroupType>& groups);

private:
    Handle<ProgressBar> hpBar;
    Handle<Label> hpLabel;
    Handle<ProgressBar> expBar;
    Handle<Label> expLabel;
    Handle<Label> eggGroupLabel;
    std::array<Handle<Sprite>, 2> attrSprites;
    std::array<Handle<Label>, 2> attrLabels;
    Handle<Label> abilityLabel;
    Ref<PetAbilityMoreInfoContainer> abilityMoreInfo;
};

/// The panel that always shows, with the buttons to the details and the rules.
class HatchSelectPetMainInfoContainer : public UIView {
public:
    explicit HatchSelectPetMainInfoContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    void OnPreOpen() { top->OnPreOpen(); }
    void OnPreClose() { top->OnPreClose(); }

private:
    Ref<HatchSelectPetTopMainInfoContainer> top;
    Ref<HatchSelectPetDownMainInfoContainer> down;
};

/// One skill of the chosen parent.
class HatchSelectPetDetailSkillWidget : public UIView {
public:
    explicit HatchSelectPetDetailSkillWidget(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetSkillInfo>& skill);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Sprite> categorySprite;
    Handle<Label> nameLabel;
    Handle<Label> attrLabel;
    Handle<Label> ppLabel;
    Handle<Label> powerLabel;
    Handle<Label> hitRateLabel;
    Handle<Label> descLabel;
    Handle<Sprite> bgSprite;
    Handle<Sprite> attrBgSprite;
};

/// The six stats, the nature's two coloured, with the rune bonus beside each.
class HatchSelectPetDetailAttrContainer : public UIView {
public:
    explicit HatchSelectPetDetailAttrContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void Clear();

private:
    struct PetBaseInfoAttr {
        Handle<Label> titleLabel;
        Handle<Label> numerLabel;
        Handle<Label> runeAddLabel;
    };

    OrderedMap<ePetValueType, PetBaseInfoAttr> attrDict;
    Ref<PetAttrMoreInfoContainer> attrMoreInfo;
};

/// Up to four skill rows in a scroll view.
class HatchSelectPetDetailSkillContainer : public UIView {
public:
    static constexpr int kSkillRows = 4;

    explicit HatchSelectPetDetailSkillContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

private:
    List<Ref<HatchSelectPetDetailSkillWidget>> skillWidgets;
};

/// The six stats and the four skills, shown on demand.
class HatchSelectPetDetailContainer : public UIView {
public:
    explicit HatchSelectPetDetailContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

private:
    Ref<HatchSelectPetDetailAttrContainer> attrContainer;
    Ref<HatchSelectPetDetailSkillContainer> skillContainer;
};

}  // namespace wm
