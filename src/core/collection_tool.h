#pragma once

#include <type_traits>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm {

/// What the containers do not offer themselves. To add or replace, delete and read with a default, a map has
/// `Set`, `Remove` and `Get`.
class CollectionTool {
public:
    /// Appends the value unless the list holds it.
    template <class T>
    static void AddOrUpdate(List<T>& list, const std::type_identity_t<T>& value) {
        if (!list.Contains(value)) {
            list.push_back(value);
        }
    }

    template <class K, class V>
    static void DeleteNoInList(OrderedMap<K, V>& map, const List<K>& keptKeys) {
        for (const K& key : map.Keys()) {
            if (!keptKeys.Contains(key)) {
                map.Remove(key);
            }
        }
    }

    /// The first key that holds the value, or a default key.
    template <class K, class V>
    static K GetKeyByValue(const OrderedMap<K, V>& map, const std::type_identity_t<V>& wanted) {
        for (const auto& [key, value] : map) {
            if (value == wanted) {
                return key;
            }
        }
        return K();
    }

    /// Writes `second` into `first`. Unless it is preferred, `second` loses the keys that both hold.
    template <class K, class V>
    static void Merge(OrderedMap<K, V>& first, OrderedMap<K, V>& second, bool preferSecond) {
        for (const K& key : second.Keys()) {
            if (preferSecond || !first.Contains(key)) {
                first.Set(key, second.At(key));
            } else {
                second.Remove(key);
            }
        }
    }
};

template <class K, class V>
using ReadOnlyDictionary = const OrderedMap<K, V>&;

}  // namespace wm
