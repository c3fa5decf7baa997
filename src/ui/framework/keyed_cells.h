#pragma once

#include <unordered_set>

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

    List<TKey> KeysNotIn(const List<TKey>& keys) const {
        const std::unordered_set<TKey> kept(keys.begin(), keys.end());
        return keyValueDict.Keys().FindAll([&](const TKey& key) { return !kept.contains(key); });
    }

    SlotMap<TKey, Ref<TValue>> keyValueDict;
};

}  // namespace wm
