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

/// The six slots "PetButton1".."PetButton6" under one node, showing a team in order; a tap on any slot runs
/// `onClick`.
class PvpTeamSlots : public UIView {
public:
    static constexpr int kSlots = 6;

    PvpTeamSlots(Handle<Node> node, const Action<>& onClick);

    /// Slots past the team's end stay empty.
    void Refresh(const List<Ref<MSG::MsgPetInfo>>& pets);

private:
    List<Ref<PvpLeaguePetWidget>> slots;
};

}  // namespace wm
