#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class PetItemUseWidget;

/// Picks the pet that an item is for: a team pet, or in a battle one of the player's battle pets. For a use,
/// a pet that the item's effect refuses cannot be picked; for carrying, any pet can.
class PetItemUseUI : public TBaseUI<PetItemUseUI> {
public:
    static constexpr int kCellCount = 6;

    /// The action gets the team slot, or in a battle the pet's place in the battle team.
    void Show(bool isCarry, Action<std::uint32_t> onSelect);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void ShowTeamPets();
    void ShowFightPets();
    void OnCellClick(PetItemUseWidget& cell);
    bool IsAllowed(const PetItemUseWidget& cell) const;

    List<Ref<PetItemUseWidget>> cells;
    Action<std::uint32_t> onSelectAction;
    bool isCarry = false;
};

}  // namespace wm
