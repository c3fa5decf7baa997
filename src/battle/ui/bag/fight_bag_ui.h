#pragma once

#include "battle/ui/bag/fight_item_cell.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

enum class eFightBagUITabType : int { eFBUITT_HPPP = 1, eFBUITT_ResetState = 2, eFBUITT_FightItem = 3 };

/// An item cell of the battle bag, which can be selected.
class FightBagItemWidget : public FightItemCell {
public:
    void Clear() override;
    void SetSelected(bool selected) { ShowIfPresent("SelectSprite", selected); }
    void SetOnTap(Action<> action) { OnClick({}, std::move(action)); }
};

/// The bag grid's cell: it holds one item cell and passes on its taps.
class FightBagItemUI : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override { widget->Clear(); }

    const Ref<FightBagItemWidget>& GetWidget() const { return widget; }

private:
    Ref<FightBagItemWidget> widget = MakeRef<FightBagItemWidget>();
};

/// The cells of the items on the shown tab, topped up with empty ones to fill the grid.
class FightBagGridContainer {
public:
    FightBagGridContainer(Handle<Grid> grid, Handle<Node> itemTemplate, Action<Ref<FightBagItemUI>> onTap);

    void Refresh(const List<Ref<MSG::MsgItemInfo>>& items);

    /// The cell of the first item drawn; empty when the tab has none.
    const Ref<FightBagItemUI>& GetFristItem() const { return firstItem; }

private:
    /// By item id; the empty cells have negative keys.
    Ref<UIGridTemplate<std::int64_t, FightBagItemUI>> grid;
    Action<Ref<FightBagItemUI>> onTap;
    Ref<FightBagItemUI> firstItem;
};

/// One tab button of the bag.
class FightBagTabItemWidget : public UIView {
public:
    FightBagTabItemWidget(Handle<Node> node, Action<> onTap);

    void SetSelected(bool selected);
};

/// The bag's tab strip: a tap marks its tab alone and then tells the window.
class FightBagTabContainer {
public:
    FightBagTabContainer(const List<Handle<Node>>& buttons, eFightBagUITabType tab,
                         Action<eFightBagUITabType> onTab);

    void Select(eFightBagUITabType tab);

private:
    List<Ref<FightBagTabItemWidget>> tabs;
    Action<eFightBagUITabType> onTab;
};

/// The items that can be used in a battle, by kind. It remembers its tab between openings.
class FightBagUI : public TBaseUI<FightBagUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void OnTab(eFightBagUITabType value);
    void Refresh();
    void Select(const Ref<FightBagItemUI>& cell);
    void Use();

    eFightBagUITabType tab = eFightBagUITabType::eFBUITT_HPPP;

    Ref<FightBagTabContainer> tabContainer;
    Ref<FightBagGridContainer> grid;
    Ref<FightBagItemUI> selectedCell;
    Handle<Node> detail;
    Ref<FightBagItemWidget> detailIcon;
    Handle<Button> useButton;
    Handle<Label> desLabel;
};

}  // namespace wm
