#pragma once

#include <cstdint>

#include "activities/store/common_store_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgCommonStoreBuyStoreItemRes;
struct MsgCommonStoreItem;
struct MsgCommonStoreStoreItemRes;
}  // namespace MSG

namespace wm {

enum class eCommonStoreDef : std::uint32_t;
struct CommonStoreConfig;

/// A good of a point store, locked while the guild is below its level.
class StoreUICommonCategorySharedStoreItemWidget : public CommonStoreCell {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(Ref<MSG::MsgCommonStoreItem> good);

    /// Hides the cell and destroys its node.
    void Dispose();

private:
    std::string LimitText(const MSG::MsgCommonStoreItem& good,
                          const CommonStoreItemConfig& row) const override;
    void OnClick();

    bool isLocked = false;
};

/// The one panel that the store window's point stores share: their goods, and the refresh for diamonds that
/// the VIP level allows a number of times a day.
class StoreUICommonCategorySharedStorePanel : public UIView {
public:
    /// `onLeaveStore` closes the store window when the player goes off to raise the VIP level.
    StoreUICommonCategorySharedStorePanel(Handle<Node> node, Action<> onLeaveStore);

    void Show(eCommonStoreDef kind);
    void Clear();

private:
    using Grid = UIGridTemplate<int, StoreUICommonCategorySharedStoreItemWidget>;

    void OnStoreItemRes(Ref<MSG::MsgCommonStoreStoreItemRes> reply);
    void OnBuyItemRes(Ref<MSG::MsgCommonStoreBuyStoreItemRes> reply);
    void OnRefreshClick();
    void Refresh();

    /// Today's refreshes: those made and those that the VIP level allows.
    std::uint32_t UsedRefreshes() const;
    std::uint32_t AllowedRefreshes() const;

    Handle<Label> refreshTimeLabel;
    Handle<Node> refreshButton;
    Handle<Sprite> paySprite;
    Handle<Label> costLabel;
    Handle<Label> refreshesLeftLabel;
    Ref<Grid> itemGrid;
    Vec3 listStart;
    Action<> onLeaveStore;
    eCommonStoreDef storeUIType;
    Ref<CommonStoreConfig> commonStoreCfg;
    Ref<MSG::MsgCommonStoreStoreItemRes> msgStoreItemRes;
};

}  // namespace wm
