#pragma once

#include "engine/gui/layout/grid.h"
#include "items/select/item_choice_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

/// A grid of items of which one can be chosen, with a notice in its place while there are none. The layout
/// style `item_choice_grid` fits it.
template <class Cell>
class ItemChoiceGrid : public UIView {
public:
    using Entry = std::pair<Ref<ItemConfig>, std::uint32_t>;

    explicit ItemChoiceGrid(Handle<Node> node)
        : UIView(std::move(node)),
          itemWidgetGrid(Bind<Grid>("Scroll View/Grid"), BindNode("Scroll View/ItemWidget")),
          noThingWidget(BindNode("NoThingContainer")) {}

    /// Items and their numbers, of which none is chosen at first.
    void Show(const List<Entry>& entries, bool isChoosable) {
        chosen = nullptr;
        noThingWidget->SetActive(entries.empty());
        itemWidgetGrid.SetVisible(!entries.empty());
        itemWidgetGrid.RemoveAll();
        const ItemChoiceCell::OnSelect choose(this, &ItemChoiceGrid::Choose);
        for (int index = 0; index < entries.Count(); ++index) {
            itemWidgetGrid.GetOrAdd(index)->Refresh(entries[index].first, entries[index].second,
                                                    isChoosable ? choose : nullptr);
        }
        itemWidgetGrid.ScrollToStart();
    }

    void Choose(ItemChoiceCell& cell) {
        chosen = cell.GetItemConfig();
        for (const Ref<Cell>& each : Cells()) {
            each->SetCheck(&*each == &cell);
        }
    }

    const Ref<ItemConfig>& Chosen() const { return chosen; }
    List<Ref<Cell>> Cells() const { return itemWidgetGrid.GetValues(); }

private:
    UIGridTemplate<int, Cell> itemWidgetGrid;
    Handle<Node> noThingWidget;
    Ref<ItemConfig> chosen;
};

}  // namespace wm
