#pragma once

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

/// The buttons of the base page that open the use-item window for the shown pet with one kind of item, or the
/// nature window.
class PetChangeBtnContainer : public UIView {
public:
    explicit PetChangeBtnContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) { msgPetInfo = pet; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsHaveRedPoint() const { return false; }

private:
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
