#pragma once

#include "items/select/item_choice_cell.h"
#include "ui/framework/base_ui.h"

namespace wm {

class CountSteps;
class Grid;
class Label;

/// A cell that is its own icon. Its tip stays until it is tapped away.
class ItemSelectFrameGridItem : public ItemChoiceCell {
public:
    void Init(Handle<Node> node) override;

    /// Leaves an empty frame, after the filled ones, that takes no touches.
    void Empty();

private:
    std::string_view IconPath() const override { return ""; }
};

/// Picks one of the bag's items, and perhaps a count of it, with the details of the selected one beside.
class ItemSelectFrameUI : public TBaseUI<ItemSelectFrameUI> {
public:
    /// Without one, every item is offered.
    using Filter = Callback<bool(Ref<ItemConfig>)>;

    /// Shows the tab's children named "Yes..." and hides those named "No...", or the reverse.
    static void SetTabYesNo(Handle<Node> tab, bool yes);

    void ShowUI(Action<Ref<ItemConfig>> select, Action<> cancel, Filter filter);

    /// `select` gets the item's id and a count of at most `need`.
    void ShowUI(Action<std::uint32_t, std::uint32_t> select, Action<> cancel, std::uint32_t need,
                Filter filter);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void Open(Action<> cancel, const Filter& filter);
    void FillCells(const List<Ref<ItemConfig>>& items);
    void onSelectItemWidget(ItemChoiceCell& cell);
    void ShowDetail();
    void CalcCount(int step);
    void OnConfirm();
    void Cancel();

    Handle<Grid> uiGrid;
    Handle<Node> cellTemplate;
    List<Ref<ItemSelectFrameGridItem>> gridItemList;
    Ref<RewardItemWidget> detailIcon;
    Handle<Label> nameLabel;
    Handle<Label> numberLabel;
    Handle<Label> descLabel;
    Ref<CountSteps> countPicker;
    Handle<Label> countLabel;

    Action<Ref<ItemConfig>> onSelect;
    Action<std::uint32_t, std::uint32_t> onSelectMutil;
    Action<> onCancel;
    Ref<ItemConfig> selected;
    std::uint32_t selectCount = 1;
    std::uint32_t needCount = 0;
};

}  // namespace wm
