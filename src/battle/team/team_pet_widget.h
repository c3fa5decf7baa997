#pragma once

#include "pets/widgets/common_pet_drag_drop_item.h"
#include "pets/widgets/pet_icon_widget.h"

namespace wm {

/// A slot that has asked for a swap stays where it was dropped until the server's team arrives.
class TeamPetDragDropItem : public CommonPetDragDropItem {
public:
    /// Given the drop's surface; true when a swap was asked for.
    Callback<bool(Handle<Node>)> requestSwap;

protected:
    void Drop(Handle<Node> surface) override;

private:
    void FinishWaiting();

    bool isWaiting = false;
};

/// One slot of a team's row. Only the player's own pets have a red point and can be dragged.
class TeamPetWidget : public UIView {
public:
    TeamPetWidget(Handle<Node> node, bool isProxyPlayer);

    void Refresh(std::uint32_t position, const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    void RefreshHatchTime();

    void SetSelected(bool selected) { selectedSprite->SetActive(selected); }
    bool IsSelected() const { return selectedSprite->ActiveSelf(); }
    void SetRedSprite(bool shown) { ShowIfPresent("RedSprite", shown && !isProxyPlayer); }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return icon.GetPetInfo(); }

    /// 0 when empty.
    std::uint32_t GetTeamPosIndex() const { return teamPosIndex; }
    Handle<TeamPetDragDropItem> GetDragItem() const { return dragItem; }

private:
    void OnTap() const;

    PetIconWidget icon;
    Handle<Node> lockSprite;
    Handle<Node> selectedSprite;
    Handle<Label> eggTimeLabel;
    Handle<TeamPetDragDropItem> dragItem;
    std::uint32_t teamPosIndex = 0;
    bool isProxyPlayer;
};

using TeamPetWidgetWrapper = TeamPetWidget;

}  // namespace wm
