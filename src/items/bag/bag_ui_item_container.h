#pragma once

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
    Ref<BagUIItemInfo> EntryOf(const Ref<MSG::MsgItemInfo>& info);

    void SetInfoVisible(bool visible) override { itemInfoWidget.SetVisable(visible); }
    void ShowInfo(const Ref<BagUIItemInfo>& entry) override { itemInfoWidget.ShowItem(entry); }

    BagItemInfoWidget itemInfoWidget;
};

}  // namespace wm
