#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

/// The lower part of the storage info box: take a pet out of storage, put a team pet in, or release it.
class CommonPetInfoDownContainer : public UIView {
public:
    explicit CommonPetInfoDownContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Refresh(ePetContainerType container, std::uint32_t slot);
    void onTeamInfoUpdate();

private:
    /// The disabled look is what keeps a move button from acting.
    void ShowMoveButtons(bool isInTeam);
    void OnPetLockStateAction(ePetContainerType container, std::uint32_t slot);
    void GoOut() const;
    void PutIn() const;
    void Release() const;

    Handle<Node> enableGoOutSprite;
    Handle<Node> disableGoOutSprite;
    Handle<Node> enablePutInSprite;
    Handle<Node> disablePutInSprite;
    Handle<Node> releaseButton;
    ePetContainerType ePCT = ePetContainerType::ePCT_BagContainer;
    std::uint32_t index = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
