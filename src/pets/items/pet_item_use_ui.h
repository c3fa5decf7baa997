#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class PetItemUseWidget;

/// Picks the pet that an item is for: a team pet, or in a battle one of the player's battle pets. A tap marks
/// a pet and OK hands it over. For a use, a pet that the item's effect refuses cannot be marked; for
/// carrying, any pet can.
class PetItemUseUI : public TBaseUI<PetItemUseUI> {
public:
    static constexpr int kCellCount = 6;

    /// The action gets the team slot, or in a battle the pet's place in the battle team.
    void Show(bool isCarry, Action<std::uint32_t> onSelect);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void ShowTeamPets(bool isCarry);
    void ShowFightPets();
    void OnCellClick(const Ref<PetItemUseWidget>& cell);
    bool IsAllowed(const PetItemUseWidget& cell) const;
    void OnOK();

    List<Ref<PetItemUseWidget>> itemUseWidgetList;
    Action<std::uint32_t> petSelectAction;
    /// Kept across openings: OK without a tap takes the pet that card now shows.
    Ref<PetItemUseWidget> curSelectedPetItem;
};

}  // namespace wm
