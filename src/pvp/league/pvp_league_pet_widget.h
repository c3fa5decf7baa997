#pragma once

#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PetIconWidget;

/// A pet slot of the league and arena windows; an empty slot still shows, without its icon.
class PvpLeaguePetWidget : public UIView {
public:
    PvpLeaguePetWidget(Handle<Node> node, Action<> onClick = nullptr);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Ref<PetIconWidget> petIconWidget;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
