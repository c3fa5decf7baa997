#pragma once

#include <cstdint>

#include "social/fashion/stylish_type_widget.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class Label;
class MainUIBackWidget;
class NpcStorePreview;
class Sprite;
class StylishTabBar;

/// An offer of the fashion store: its price, or a mark once owned.
class StylishStoreItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// A row, or a piece, that is not in the tables changes nothing.
    void Refresh(std::uint32_t storeId);
    std::uint32_t GetStylishStoreId() const { return stylishStoreId; }
    void SetSelected(bool selected);

private:
    Handle<Node> selectedSprite;
    Handle<Sprite> iconSprite;
    Handle<Label> nameLabel;
    Handle<Label> descLabel;
    Handle<Label> costLabel;
    Handle<Sprite> currencySprite;
    Handle<Node> hadBuyContainer;
    Handle<Node> costContainer;
    std::uint32_t stylishStoreId = 0;
};

/// The fashion store: the clothes for the player's role by kind, tried on the player's model and bought.
class StylishStoreUI : public TBaseUI<StylishStoreUI> {
public:
    void SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition);

    /// 0 selects nothing and shows what the player wears.
    void SelectStylishItem(std::uint32_t storeId);

    eStylishTypeWidgetType GetCurStylishWidgetType() const;
    std::uint32_t GetSelectedCfgId() const { return stylishStoreCfgId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    using StoreGrid = UIGridTemplate<std::uint32_t, StylishStoreItemWidget>;

    void OnBuy();

    Ref<MainUIBackWidget> backWidget;
    Ref<StylishTabBar> tabBar;
    Ref<StoreGrid> storeItemGridDict;
    Ref<NpcStorePreview> modelPreviewWidget;
    std::uint32_t stylishStoreCfgId = 0;
};

}  // namespace wm
