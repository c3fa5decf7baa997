#pragma once

#include <deque>

#include "engine/gui/layout/grid.h"
#include "ui/framework/keyed_cells.h"
#include "ui/framework/list_host.h"

namespace wm {

/// The part of `UIGridTemplate` that does not depend on its types.
class GridHost : public ListHost {
public:
    GridHost(Handle<Grid> grid, Handle<Node> itemTemplate, Grid::Sorting sorting = Grid::Sorting::Alphabetic);

    Handle<Grid> GetUIGrid() const { return uiGrid; }

    /// Has the grid laid out before it is next drawn.
    void RePositionNow() { uiGrid->RequestReposition(); }

    /// Takes effect in the next frame, when the grid has been laid out.
    void ScrollToPos(Vec3 position, Vec2 clipOffset) { ScrollNextFrame(position, clipOffset); }
    void SetVisible(bool visible) { SetScrollViewVisible(visible); }

    /// Copies the template ahead, hidden, until this many entries to come would find a node without a copy:
    /// the spare nodes count. An entry added later takes them in the order they were made, as if each were
    /// copied then. Gives the copies made.
    List<Handle<Node>> ReserveNodes(int entries);

    /// The node that the next entry added takes; empty when it will be copied then.
    Handle<Node> NextNode() const;

protected:
    Handle<Node> TakeNode();
    void Retire(ListCell& cell);

private:
    /// Views' worth of rows that a list added while its view is away keeps awake.
    static constexpr int kViewsAwake = 3;

    int ChosenSpare() const;
    Handle<Node> PickNode();
    int CellsInView(const ScrollView& view) const;

    Handle<Grid> uiGrid;
    List<Handle<Node>> tempGoList;
    std::deque<Handle<Node>> reservedNodes;
};

/// Binds cells by key to a grid. Nodes of removed entries are kept for later ones.
///
///     items = MakeRef<UIGridTemplate<int, ItemCell>>(Bind<Grid>("List/Grid"), BindNode("ItemTemplate"));
///     items->Show(stacks, [](const auto& stack) { return stack->id; }, &ItemCell::Fill);
template <class TKey, class TValue>
class UIGridTemplate : public GridHost, public KeyedCells<TKey, TValue> {
public:
    using GridHost::GridHost;

    /// Empty, with nothing changed, when the cell is empty or the key is taken.
    Ref<TValue> Add(const TKey& key, Ref<TValue> cell) {
        if (!this->CanAdd(key, cell)) {
            return nullptr;
        }
        this->Attach(key, cell, TakeNode());
        RePositionNow();
        return cell;
    }

    Ref<TValue> GetOrAdd(const TKey& key) {
        const Ref<TValue> cell = this->GetValue(key);
        return cell ? cell : Add(key, MakeRef<TValue>());
    }

    bool Remove(const TKey& key, bool reposition = true) {
        const Ref<TValue> cell = this->GetValue(key);
        if (!cell) {
            return false;
        }
        Retire(*cell);
        this->keyValueDict.Remove(key);
        if (reposition) {
            RePositionNow();
        }
        return true;
    }

    // Neither of these two asks for a new layout.
    void RemoveAll() { DeleteNoInList({}); }

    bool DeleteNoInList(const List<TKey>& keys) {
        const List<TKey> stale = this->KeysNotIn(keys);
        for (const TKey& key : stale) {
            Remove(key, false);
        }
        return !stale.empty();
    }

    /// The usual refresh: one cell for each item, in their order, filled by `fill(cell, item)`.
    template <class Item, class KeyOf, class Fill>
    void Show(const List<Item>& items, KeyOf keyOf, Fill fill) {
        List<TKey> keys;
        for (const Item& item : items) {
            keys.push_back(std::invoke(keyOf, item));
        }
        DeleteNoInList(keys);
        for (int place = 0; place < items.Count(); ++place) {
            const Ref<TValue> cell = GetOrAdd(keys[place]);
            cell->SetOrder(place);
            std::invoke(fill, *cell, items[place]);
        }
        RePositionNow();
    }
};

}  // namespace wm
