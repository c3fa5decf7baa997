#pragma once

#include "ui/hud/ranked_item_cell.h"
#include "ui/hud/ranked_item_list.h"

namespace wm {

struct BikeConfig;

class ShortcutBikeGridItem : public RankedItemCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t bikeId);

private:
    Ref<BikeConfig> bikeCfg;
};

/// The bikes that the player owns.
class ShortcutBikeSelectContainer : public RankedItemList<ShortcutBikeGridItem> {
public:
    explicit ShortcutBikeSelectContainer(Handle<Node> node)
        : RankedItemList(std::move(node), "NoBikeContainer") {}

    /// Showing it fills it afresh.
    void SetVisible(bool visible);
};

/// Offers a choice of bikes to a player on foot, and getting off to one who rides.
class ShortcutBikeContainer : public UIView {
public:
    explicit ShortcutBikeContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();

private:
    void refresh();

    Handle<Node> rideButton;
    Handle<Node> walkButton;
    ShortcutBikeSelectContainer bikeSelectContainer;
};

}  // namespace wm
