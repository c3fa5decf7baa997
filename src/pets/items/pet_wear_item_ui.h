#pragma once

#include <cstdint>

#include "pets/pet_container_pos.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class ItemChoiceCell;
struct ItemConfig;
struct PetConfig;
template <class Cell>
class ItemChoiceGrid;

/// Chooses the item or the berry that a pet holds, from the bag, or takes it off. The new item comes with the
/// pet's sync.
class PetWearItemUI : public TBaseUI<PetWearItemUI> {
public:
    static constexpr std::uint32_t kHeldItem = 1;
    static constexpr std::uint32_t kBerry = 2;

    /// Opens nothing for a place without a pet.
    void ShowUIWithPet(ePetContainerType container, std::uint32_t slot, std::uint32_t wearType);

    std::string ResourceName() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    bool Fits(const ItemConfig& item) const;
    void OnConfirm();
    void OnTakeOff();
    Ref<PetConfig> SpeciesOfPet() const;
    std::uint32_t getItemId() const;

    Ref<ItemChoiceGrid<ItemChoiceCell>> choices;
    ePetContainerType ePCT = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t petIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    std::uint32_t wearItemType = kHeldItem;
};

}  // namespace wm
