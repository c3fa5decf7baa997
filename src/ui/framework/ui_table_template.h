#pragma once

#include "engine/gui/layout/grid.h"
#include "ui/framework/keyed_cells.h"
#include "ui/framework/list_host.h"

namespace wm {

/// Binds cells of differing sizes by key to a table, which keeps the sorting that its layout gives it. Adding
/// or removing a cell measures only the new one; a cell that changes in place needs `RePositionNow`.
template <class TKey, class TValue>
class UITableTemplate : public ListHost, public KeyedCells<TKey, TValue> {
public:
    UITableTemplate(Handle<Table> table, Handle<Node> itemTemplate)
        : ListHost(table->GetNode(), std::move(itemTemplate)), uiTable(table) {}

    /// Empty, with nothing changed, when the cell is empty or the key is taken.
    Ref<TValue> Add(const TKey& key, Ref<TValue> cell) {
        if (!this->CanAdd(key, cell)) {
            return nullptr;
        }
        this->Attach(key, cell, tempGoList.empty() ? NewEntryNode() : tempGoList.RemoveAt(0));
        uiTable->Remeasure(*cell->GetSceneNode());
        return cell;
    }

    Ref<TValue> GetOrAdd(const TKey& key) {
        const Ref<TValue> cell = this->GetValue(key);
        return cell ? cell : Add(key, MakeRef<TValue>());
    }

    /// The node is kept for a later entry as it is: neither renamed nor cleared.
    bool Remove(const TKey& key) {
        const Ref<TValue> cell = this->GetValue(key);
        if (!cell) {
            return false;
        }
        cell->SetVisible(false);
        this->keyValueDict.Remove(key);
        tempGoList.push_back(cell->GetSceneNode());
        uiTable->RequestReflow();
        return true;
    }

    void RemoveAll() { DeleteNoInList({}); }

    void DeleteNoInList(const List<TKey>& keys) {
        for (const TKey& key : this->KeysNotIn(keys)) {
            Remove(key);
        }
    }

    Handle<Table> GetUITable() const { return uiTable; }
    void RePositionNow() { uiTable->RequestReposition(); }
    void ScrollToPos(Vec3 position, Vec2 clipOffset) { ScrollNow(position, clipOffset); }

    /// The table only; its scroll view stays.
    void SetVisible(bool visible) { container->SetActive(visible); }

private:
    Handle<Table> uiTable;
    List<Handle<Node>> tempGoList;
};

}  // namespace wm
