#pragma once

#include <cstdint>

#include "engine/base/slot_map.h"
#include "ui/framework/list_cell.h"

namespace wm {

/// What the three list binders share: their cells by key. A key added after removals takes the place of the
/// entry removed last, which is the order the binders' users walk.
template <class TKey, class TValue>
class KeyedCells {
public:
    Ref<TValue> GetValue(const TKey& key) const { return keyValueDict.Get(key); }
    List<Ref<TValue>> GetValues() const { return keyValueDict.Values(); }
    const SlotMap<TKey, Ref<TValue>>& GetAllGridItem() const { return keyValueDict; }
    int GetCount() const { return keyValueDict.Count(); }

    /// The zero key when the node is no entry's.
    TKey GetKeyBySceneNode(Handle<Node> node) const {
        return keyValueDict.Keys().Find(
            [&](const TKey& key) { return GetValue(key)->GetSceneNode() == node; });
    }

    Ref<TValue> GetValueBySceneNode(Handle<Node> node) const {
        return GetValues().Find([&](const Ref<TValue>& cell) { return cell->GetSceneNode() == node; });
    }

    /// The cell of each key, empty where it has none; marks them, so that `KeysLeftOut` then gives the keys
    /// of the other cells. A long list refreshed at each open needs no set of its keys.
    List<Ref<TValue>> MarkListed(const List<TKey>& keys) {
        ++listing;
        List<Ref<TValue>> cells;
        cells.reserve(keys.Count());
        for (const TKey& key : keys) {
            Ref<TValue> cell = GetValue(key);
            if (cell) {
                static_cast<ListCell&>(*cell).listing = listing;
            }
            cells.push_back(std::move(cell));
        }
        return cells;
    }

    List<TKey> KeysLeftOut() const {
        List<TKey> left;
        for (const auto& [key, cell] : keyValueDict) {
            if (static_cast<const ListCell&>(*cell).listing != listing) {
                left.push_back(key);
            }
        }
        return left;
    }

protected:
    bool CanAdd(const TKey& key, const Ref<TValue>& cell) const {
        return cell && !keyValueDict.Contains(key);
    }

    void Attach(const TKey& key, const Ref<TValue>& cell, Handle<Node> node) {
        ListCell& view = *cell;
        view.Init(std::move(node));
        view.SetVisible(true);
        keyValueDict.Set(key, cell);
    }

    List<TKey> KeysNotIn(const List<TKey>& keys) {
        MarkListed(keys);
        return KeysLeftOut();
    }

    SlotMap<TKey, Ref<TValue>> keyValueDict;

private:
    std::uint32_t listing = 0;
};

}  // namespace wm
