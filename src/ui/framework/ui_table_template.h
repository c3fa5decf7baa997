#pragma once

#include <string>
#include <string_view>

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
        : ListHost(table->GetNode(), itemTemplate), uiTable(table), itemTemplate(itemTemplate) {}

    /// Empty, with nothing changed, when the cell is empty or the key is taken.
    Ref<TValue> Add(const TKey& key, Ref<TValue> cell) { return AddOnNode(key, std::move(cell), false); }

    /// As `Add`, but without a spare node on a bare copy of the template, which its cell sizes: a long list
    /// builds a cell whole with `Fill` only as it comes near the view.
    Ref<TValue> AddBare(const TKey& key, Ref<TValue> cell) { return AddOnNode(key, std::move(cell), true); }

    /// A bare copy keeps, of the template's nodes, its root and the one at `path` with those above it: a cell
    /// sizes itself by that node, which `Fill` then hands over as it stands (a label keeps its laid-out
    /// text). Without a path it keeps the root alone.
    void KeepInBareEntries(std::string path) { barePath = std::move(path); }

    /// Whether the cell stands on a bare node: one that lacks some of the template's children.
    bool IsBare(const TValue& cell) const {
        return bareTemplate && cell.GetSceneNode()->ChildCount() != itemTemplate->ChildCount();
    }

    /// Puts a whole copy of the template where the bare cell stands, with its name, place and switch, and
    /// the bare copy's kept node in place of its own; then gives it to the cell.
    void Fill(TValue& cell) {
        const Handle<Node> bare = cell.GetSceneNode();
        const Handle<Node> whole = NewEntryNode();
        whole->SetName(bare->Name());
        whole->SetLocalPosition(bare->LocalPosition());
        whole->SetSiblingIndex(bare->SiblingIndex());
        if (!barePath.empty()) {
            const Handle<Node> own = whole->Find(barePath);
            const int index = own->SiblingIndex();
            const Handle<Node> parent = own->Parent();
            own->DestroyNow();
            const Handle<Node> kept = bare->Find(barePath);
            kept->SetParent(parent);
            kept->SetSiblingIndex(index);
        }
        bare->DestroyNow();
        cell.Init(whole);
        uiTable->Remeasure(*whole);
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
        // A bare node is cheaper made again than told apart among the spares.
        if (IsBare(*cell)) {
            cell->GetSceneNode()->Destroy();
        } else {
            tempGoList.push_back(cell->GetSceneNode());
        }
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
    /// A spare node serves either kind of cell; a new one is made bare or whole as asked.
    Ref<TValue> AddOnNode(const TKey& key, Ref<TValue> cell, bool bare) {
        if (!this->CanAdd(key, cell)) {
            return nullptr;
        }
        Handle<Node> node;
        if (!tempGoList.empty()) {
            node = tempGoList.RemoveAt(0);
        } else {
            node = bare ? NewBareEntryNode() : NewEntryNode();
        }
        this->Attach(key, cell, node);
        uiTable->Remeasure(*cell->GetSceneNode());
        return cell;
    }

    Handle<Node> NewBareEntryNode() {
        if (!bareTemplate) {
            bareTemplate = itemTemplate->Clone(itemTemplate->Parent());
            bareTemplate->SetName(itemTemplate->Name() + " bare");
            KeepOnly(*bareTemplate, barePath);
        }
        const Handle<Node> node = bareTemplate->Clone(container);
        node->SetLocalPosition({});
        node->SetLayerRecursively(container->Layer());
        return node;
    }

    /// Destroys every node below `node` but the one at `path` and those above it.
    static void KeepOnly(Node& node, std::string_view path) {
        const std::string_view name = path.substr(0, path.find('/'));
        for (int index = node.ChildCount() - 1; index >= 0; --index) {
            const Handle<Node> child = node.Child(index);
            if (name.empty() || child->Name() != name) {
                child->DestroyNow();
            } else if (name.size() < path.size()) {
                KeepOnly(*child, path.substr(name.size() + 1));
            }
        }
    }

    Handle<Table> uiTable;
    Handle<Node> itemTemplate;
    /// Made beside the template at the first bare entry.
    Handle<Node> bareTemplate;
    std::string barePath;
    List<Handle<Node>> tempGoList;
};

}  // namespace wm
