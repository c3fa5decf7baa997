#pragma once

#include "config/pet_attribute_type.h"
#include "engine/base/list.h"
#include "pets/info/pet_info_module.h"

namespace wm {

class CharactersticInfoContainer;
class Label;
class PetAbilityMoreInfoContainer;
class PetAttrMoreInfoContainer;
class PetChangeBtnContainer;
class ProgressBar;
class Sprite;

/// One stat of a pet panel: its title, value and rune bonus.
struct PetBaseInfoAttr {
    Handle<Label> titleLabel;
    Handle<Label> numerLabel;
    Handle<Label> runeAddLabel;
};

/// The first page of the pet window: hit points, experience, types, ability, friendship and the six stats
/// coloured by the nature, with buttons into the detail pop-ups.
class PetNewBaseInfoModule : public IPetInfoModule {
public:
    static constexpr int kHearts = 5;
    static constexpr std::uint32_t kFriendshipPerHeart = 51;
    static constexpr std::uint32_t kMaxFriendship = 255;

    explicit PetNewBaseInfoModule(Handle<Node> node);

    /// Stops where the species, ability or nature is missing from the tables, leaving the rest empty.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet) override;
    void Clear() override;
    void OnPreOpen() override;
    void OnSystemFunctionUpdateAction() override;
    bool IsHaveRedPoint() const override;

private:
    void ShowTypes(const List<ePetAttributeType>& types);
    void ShowFriendship(std::uint32_t friendship);
    void ShowStats();
    void ShowAbilityInfo() const;
    void ShowAttrInfo() const;
    void ShowMatchups() const;
    void ShowSpeciesInfo() const;
    void ShowResearch() const;

    Handle<ProgressBar> hpProgressBar;
    Handle<Label> hpLabel;
    Handle<ProgressBar> expProgressBar;
    Handle<Label> expLabel;
    Handle<Sprite> petAttr1Sprite;
    Handle<Label> petAttr1Label;
    Handle<Sprite> petAttr2Sprite;
    Handle<Label> petAttr2Label;
    Handle<Label> abilityLabel;
    List<Handle<Node>> friendshipHeartSpriteList;
    Handle<Label> friendshipLabel;
    List<PetBaseInfoAttr> attrLabelList;
    Handle<Node> petInfoButton;
    Handle<Label> attrSumValueLabel;
    Ref<PetAbilityMoreInfoContainer> abilityMoreInfoContainer;
    Ref<PetAttrMoreInfoContainer> attrMoreInfoContainer;
    Handle<Label> characterLabel;
    Handle<Label> petTypeLabel;
    Handle<Node> upButtonRedSprite;
    Ref<PetChangeBtnContainer> changeBtnContainer;
};

}  // namespace wm
