#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PetIconWidget;

/// A player's team as six icons; a tap names the slot, from 1.
class PlayerPetTeamWidget : public UIView {
public:
    static constexpr int kSlots = 6;

    /// With the slot and whether the player tapped it.
    using SelectAction = Action<std::uint32_t, bool>;

    PlayerPetTeamWidget(Handle<Node> node, SelectAction onSelectPetAction);

    void Refresh(const List<Ref<MSG::MsgPetInfo>>& pets);
    void Clear();

private:
    List<Ref<PetIconWidget>> petIconWidgetList;
    SelectAction onSelectPetAction;
};

}  // namespace wm
