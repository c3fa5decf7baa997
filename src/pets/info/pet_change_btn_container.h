#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

/// The base page's row of growth buttons: items of one kind for the shown pet, or its nature.
class PetChangeBtnContainer : public UIView {
public:
    explicit PetChangeBtnContainer(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet) { msgPetInfo = pet; }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsHaveRedPoint() const { return false; }

private:
    void ChangeNature();

    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
