#pragma once

#include <cstdint>
#include <optional>

#include "items/bag/bag_ui_list.h"
#include "items/widgets/bag_item_info_widget.h"
#include "ui/redpoint_type.h"

namespace MSG {
struct MsgItemInfo;
}

namespace wm {

/// The bag's items of one category.
class BagUIItemContainer : public BagUIList {
public:
    explicit BagUIItemContainer(Handle<Node> node);

    void Update(eBagItemCategory category, bool isChangeTab, Handle<Node> nullSprite);
    void OnChangeStateAction(eRedpointType type);

private:
    /// Whether the bag holds the records that it held at the last update, with the same rows, on the same
    /// tab.
    bool IsAsLastUpdated(eBagItemCategory category) const;

    /// The entry of a record, taking the last listing's from `next` on.
    Ref<BagUIItemInfo> EntryOf(const Ref<MSG::MsgItemInfo>& info, int& next) const;

    void SetInfoVisible(bool visible) override { itemInfoWidget.SetVisable(visible); }
    void ShowInfo(const Ref<BagUIItemInfo>& entry) override { itemInfoWidget.ShowItem(entry); }

    BagItemInfoWidget itemInfoWidget;
    /// The entries of the last update, in the bag's order.
    List<Ref<BagUIItemInfo>> lastListed;
    /// The bag's count of changes and the table's count of writes at the last update, and its tab.
    std::optional<std::uint64_t> heldAtChange;
    std::uint64_t tableWrites = 0;
    eBagItemCategory lastCategory{};
};

}  // namespace wm
