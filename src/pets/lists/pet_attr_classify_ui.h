#pragma once

#include "pets/pet_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// One check box; a click flips its mark and then tells the callback. Binds nothing on a missing node.
class PetAttrClassifyOptionButton : public UIView {
public:
    PetAttrClassifyOptionButton(Handle<Node> node, std::uint32_t bindOption,
                                Action<PetAttrClassifyOptionButton*> onClick);

    bool Checked() const { return checkSprite && checkSprite->ActiveSelf(); }
    void Checked(bool checked);
    std::uint32_t BindOption() const { return bindOption; }

private:
    Handle<Node> checkSprite;
    std::uint32_t bindOption;
    Action<PetAttrClassifyOptionButton*> onClick;
};

/// Where the player ticks the types and ranks that a list of pets shows.
class PetAttrClassifyUI : public TBaseUI<PetAttrClassifyUI> {
public:
    static List<ePetAttributeType> GetAllPetAttributeTypes();
    static List<ePetRank> GetAllPetRanks();

    /// Each tick edits the caller's lists at once.
    void Show(Ref<List<ePetAttributeType>> types, Ref<List<ePetRank>> ranks, Action<> onConfirmed);

protected:
    void OnInitUICtrl() override;

private:
    using Options = List<Ref<PetAttrClassifyOptionButton>>;

    Ref<PetAttrClassifyOptionButton> Option(std::string_view path, std::uint32_t value,
                                            void (PetAttrClassifyUI::*onClick)(PetAttrClassifyOptionButton*));
    void onAttrOptionClick(PetAttrClassifyOptionButton* button);
    void onRankOptionClick(PetAttrClassifyOptionButton* button);
    void onAllAttrClick(PetAttrClassifyOptionButton* button);
    void onAllRankClick(PetAttrClassifyOptionButton* button);

    Ref<PetAttrClassifyOptionButton> allCheckAttrOptionButton;
    Ref<PetAttrClassifyOptionButton> allCheckRankOptionButton;
    Options attrOptions;
    Options rankOptions;
    Ref<List<ePetAttributeType>> filterAttributeTypes;
    Ref<List<ePetRank>> filterRanks;
    Action<> onConfirm;
};

}  // namespace wm
