#pragma once

#include <cstdint>

#include "activities/store/common_store_cell.h"
#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgCommonStoreItem;
}  // namespace MSG

namespace wm {

class Grid;

/// A good of a point store in the item list: bought today over the day's cap, locked below its guild level.
class CommonStoreItemWidget : public CommonStoreCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(Ref<MSG::MsgCommonStoreItem> good);

    /// Hides the cell and destroys its node at once.
    void Dispose();

private:
    std::string LimitText(const MSG::MsgCommonStoreItem& good,
                          const CommonStoreItemConfig& row) const override;
    void OnClick();
};

/// A point store's goods as a list of cells, for a window to host.
class CommonStoreItemContainer : public UIView {
public:
    explicit CommonStoreItemContainer(Handle<Node> node);

    void Refresh(const List<Ref<MSG::MsgCommonStoreItem>>& goods);
    void OnPreOpen() {}
    void OnPreClose() { SlowlyDelete(); }

    /// None past the cells made so far.
    Ref<CommonStoreItemWidget> GetItemWidget(int index) const;
    void HideInvalidItem(int firstHidden);
    void SlowlyDelete();

private:
    Handle<Node> itemTemplate;
    Handle<Grid> grid;
    Handle<Node> scrollView;
    List<Ref<CommonStoreItemWidget>> commonStoreItemList;
};

}  // namespace wm
