#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/species/pet_info_ui.h"
#include "pets/widgets/pet_common_info_attr.h"

namespace wm {

class Label;
class PetAbilityMoreInfoContainer;
class PetAttrMoreInfoContainer;
class ProgressBar;
class Sprite;
class TextureWidget;
class ModelBasePreview;

/// One base stat of a species: title, number and a bar against the stat's maximum.
/// The first tab of the species window: types, first ability, form, egg groups, the six base stats with
/// bars and their total, and the six-stat radar.
class PetInfoContainer : public UIView, public IPetInfoContainer {
public:
    explicit PetInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) override;
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    bool IsVaild(const Ref<PetInfoContainerData>&) override { return true; }
    void Refresh(const Ref<PetInfoContainerData>& data) override;
    void Clear() override;

    static std::uint32_t getAttrMaxValue(ePetValueType stat);

    /// Empty for a value that is no group.
    static std::string getEggGroupName(ePetEggGroupType group);

private:
    void SetAbilityText(const Handle<Label>& label, const List<ePetAbilityType>& abilities, int index);
    void ShowTypes(const List<ePetAttributeType>& types);
    void PlaceAttrButton(bool twoIcons);
    void ShowStats(const PetConfig& species, ePetType form);
    void ShowRadar(const PetConfig& species, ePetType form);
    void ShowEggGroups(const List<ePetEggGroupType>& groups);
    void onClickAbilityInfo() const;
    void onClickHiddenAbilityInfo();
    void onClickAttrButton() const;

    Handle<Sprite> petAttr1Sprite;
    Handle<Label> petAttr1Label;
    Handle<Sprite> petAttr2Sprite;
    Handle<Label> petAttr2Label;
    Handle<Label> abilityLabel;
    Handle<Label> hiddenAbilityLabel;
    Handle<Label> petTypeLabel;
    Handle<Label> eggGroupLabel;
    Handle<Node> eggGroupInfoBox;
    Handle<Node> attrButton;
    int defaultAttrButtonSpriteWidget = 0;
    List<PetCommonInfoAttr> attrLabelList;
    Handle<Label> totalAttrLabel;
    Ref<PetAbilityMoreInfoContainer> abilityMoreInfoContainer;
    Ref<PetAttrMoreInfoContainer> attrMoreInfoContainer;
    Handle<TextureWidget> abilityPlaneTexture;
    Ref<ModelBasePreview> abilityPlanePreview;
    Ref<PetInfoContainerData> containerData;
};

}  // namespace wm
