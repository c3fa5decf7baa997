#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/list.h"

namespace wm {

/// A map that iterates in insertion order. A loop survives insertions and removals, and a value stays where
/// it is until its key is removed. Keys need `std::hash` and `==`.
template <class K, class V>
class OrderedMap {
    using Serial = std::uint64_t;
    using Entries = std::map<Serial, std::pair<const K, V>>;
    static constexpr Serial kEnd = std::numeric_limits<Serial>::max();

    template <class Storage>
    class Iterator {
        using Place = decltype(std::declval<Storage&>().begin());

    public:
        Iterator(Storage* entries, const std::uint64_t* removals, Serial from)
            : entries(entries), removals(removals) {
            Seek(from);
        }

        auto& operator*() const { return IsHeld() ? place->second : entries->at(serial); }
        auto* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return serial == other.serial; }

        // While nothing was removed the entry held is still in the tree, and the next one is its neighbour:
        // a search a step is paid only after a removal.
        Iterator& operator++() {
            if (IsHeld()) {
                ++place;
                Take();
            } else {
                Seek(serial + 1);
            }
            return *this;
        }

    private:
        bool IsHeld() const { return seenRemovals == *removals; }

        void Seek(Serial from) {
            place = entries->lower_bound(from);
            seenRemovals = *removals;
            Take();
        }

        void Take() { serial = place == entries->end() ? kEnd : place->first; }

        Storage* entries;
        const std::uint64_t* removals;
        std::uint64_t seenRemovals = 0;
        Place place;
        Serial serial = kEnd;
    };

public:
    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) : entries(other.entries), nextSerial(other.nextSerial) { Index(); }
    // A loop over the map moved from ends rather than walking on into the entries taken.
    OrderedMap(OrderedMap&& other) noexcept
        : entries(std::move(other.entries)), places(std::move(other.places)), nextSerial(other.nextSerial) {
        ++other.removals;
        ++other.writes;
    }
    ~OrderedMap() = default;

    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            *this = OrderedMap(other);
        }
        return *this;
    }

    OrderedMap& operator=(OrderedMap&& other) noexcept {
        entries = std::move(other.entries);
        places = std::move(other.places);
        nextSerial = other.nextSerial;
        ++removals;
        ++other.removals;
        ++writes;
        ++other.writes;
        return *this;
    }

    OrderedMap(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& [key, value] : pairs) {
            Set(key, value);
        }
    }

    Iterator<Entries> begin() {
        ++writes;
        return {&entries, &removals, 0};
    }
    Iterator<Entries> end() { return {&entries, &removals, kEnd}; }
    Iterator<const Entries> begin() const { return {&entries, &removals, 0}; }
    Iterator<const Entries> end() const { return {&entries, &removals, kEnd}; }

    std::size_t size() const { return entries.size(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    bool Contains(const K& key) const { return places.contains(key); }

    /// Counts what can take a value from where it stands: while it stays, a value found earlier is still the
    /// key's, in place, whatever was added or replaced since.
    std::uint64_t Removals() const { return removals; }

    /// Counts what can change the entries or a value where it stands: each addition, replacement and removal,
    /// and each look-up or loop that gives a value to write. While it stays, every value is the one read
    /// before; a value written later through a pointer or loop taken earlier counted at the taking.
    std::uint64_t Writes() const { return writes; }

    /// The value, or null.
    const V* Find(const K& key) const {
        const auto found = places.find(key);
        return found == places.end() ? nullptr : &found->second->second.second;
    }

    V* Find(const K& key) {
        ++writes;
        return const_cast<V*>(std::as_const(*this).Find(key));
    }

    /// A copy of the value, or `fallback` (by default an empty `Ref`, zero and so on).
    V Get(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// The value; throws when the key is absent.
    const V& At(const K& key) const {
        const V* value = Find(key);
        if (!value) {
            throw Error("The key is not in the map");
        }
        return *value;
    }

    V& At(const K& key) {
        ++writes;
        return const_cast<V&>(std::as_const(*this).At(key));
    }

    /// The value, added as a default one when the key is absent.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    /// Adds or replaces; a replaced entry keeps its place.
    void Set(const K& key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    /// Adds unless the key is present, and tells whether it did.
    bool TryAdd(const K& key, V value) {
        const bool absent = !Contains(key);
        if (absent) {
            Append(key, std::move(value));
        }
        return absent;
    }

    bool Remove(const K& key) {
        const auto indexed = places.extract(key);
        if (indexed) {
            ++removals;
            ++writes;
            // Extracted first: the value's destructor may look at the map.
            const auto removed = entries.extract(indexed.mapped());
        }
        return !indexed.empty();
    }

    void clear() {
        ++removals;
        ++writes;
        places.clear();
        const Entries removed = std::exchange(entries, {});
    }

    List<K> Keys() const {
        List<K> keys;
        for (const auto& entry : entries) {
            keys.push_back(entry.second.first);
        }
        return keys;
    }

    List<V> Values() const {
        List<V> values;
        for (const auto& entry : entries) {
            values.push_back(entry.second.second);
        }
        return values;
    }

private:
    // A copy's index must point into its own entries.
    void Index() {
        places.reserve(entries.size());
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            places.emplace(entry->second.first, entry);
        }
    }

    V& Append(const K& key, V value) {
        ++writes;
        const auto placed = entries.try_emplace(entries.end(), nextSerial++, key, std::move(value));
        places.emplace(key, placed);
        return placed->second.second;
    }

    Entries entries;
    // Straight to the entry, as a look-up by key is what tables do most; a map's iterators stay valid.
    std::unordered_map<K, typename Entries::iterator> places;
    Serial nextSerial = 0;
    /// Counts the removals, which are all that can take away the entry that a loop stands on.
    std::uint64_t removals = 0;
    std::uint64_t writes = 0;
};

}  // namespace wm
