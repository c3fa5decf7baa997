#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/list.h"

namespace wm {

/// A map that keeps its entries in slots and iterates the slots in order. A new key takes the slot vacated
/// last, else a new one at the end, so after removals the order is no longer that of insertion. A loop
/// survives insertions and removals. Keys need `std::hash` and `==`.
template <class K, class V>
class SlotMap {
    using Entry = std::pair<const K, V>;
    using Slots = std::vector<std::optional<Entry>>;
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

    template <class Storage>
    class Iterator {
    public:
        Iterator(Storage* slots, std::size_t from) : slots(slots), slot(from) { Skip(); }

        auto& operator*() const { return *(*slots)[slot]; }
        auto* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return Position() == other.Position(); }

        Iterator& operator++() {
            ++slot;
            Skip();
            return *this;
        }

    private:
        std::size_t Position() const { return slot < slots->size() ? slot : kEnd; }

        void Skip() {
            while (slot < slots->size() && !(*slots)[slot]) {
                ++slot;
            }
        }

        Storage* slots;
        std::size_t slot;
    };

public:
    Iterator<Slots> begin() { return {&slots, 0}; }
    Iterator<Slots> end() { return {&slots, kEnd}; }
    Iterator<const Slots> begin() const { return {&slots, 0}; }
    Iterator<const Slots> end() const { return {&slots, kEnd}; }

    int Count() const { return static_cast<int>(index.size()); }
    bool empty() const { return index.empty(); }
    bool Contains(const K& key) const { return index.contains(key); }

    /// A copy of the value, or `fallback` (by default an empty `Ref`, zero and so on).
    V Get(const K& key, V fallback = V()) const {
        const auto found = index.find(key);
        return found == index.end() ? fallback : slots[found->second]->second;
    }

    /// Adds or replaces; a replaced entry keeps its slot.
    void Set(const K& key, V value) {
        if (const auto found = index.find(key); found != index.end()) {
            slots[found->second]->second = std::move(value);
            return;
        }
        const std::size_t slot = TakeSlot();
        slots[slot].emplace(key, std::move(value));
        index.emplace(key, slot);
    }

    bool Remove(const K& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        const std::size_t slot = found->second;
        index.erase(found);
        vacated.push_back(slot);
        // Taken out first: the value's destructor may look at the map.
        const std::optional<Entry> removed = std::exchange(slots[slot], std::nullopt);
        return true;
    }

    List<K> Keys() const {
        List<K> keys;
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
        }
        return keys;
    }

    List<V> Values() const {
        List<V> values;
        for (const auto& [key, value] : *this) {
            values.push_back(value);
        }
        return values;
    }

private:
    std::size_t TakeSlot() {
        if (vacated.empty()) {
            slots.emplace_back();
            return slots.size() - 1;
        }
        const std::size_t slot = vacated.back();
        vacated.pop_back();
        return slot;
    }

    Slots slots;
    std::vector<std::size_t> vacated;
    std::unordered_map<K, std::size_t> index;
};

}  // namespace wm
