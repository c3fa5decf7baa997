/*
 * Checks List and OrderedMap where the standard containers would give undefined behaviour: access
 * out of range, changes during a loop, and comparators that throw or contradict themselves. The
 * later tests cover what a caller may keep between calls to a map. Removals() tells whether a
 * pointer from Find may have lost its entry, and Writes() whether a value read earlier may have
 * changed. Those tests note a count, act, and compare.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm {
namespace {

TEST(List, ThrowsOutOfRange) {
    List<int> list{1};
    EXPECT_THROW(list[-1], Error);
    EXPECT_THROW(list[1], Error);
    // The list holds one entry, so position 2 is past even its end.
    EXPECT_THROW(list.Insert(2, 0), Error);
    list.pop_back();
    EXPECT_THROW(list.back(), Error);
    EXPECT_THROW(list.pop_back(), Error);
}

TEST(List, SurvivesChangesWhileWalked) {
    List<int> list{1, 2};
    List<int> seen;
    // At 1 the list grows from two entries to six, which may move its storage under the loop. At 4
    // it is emptied, and the walk must stop there without reaching 5 or 6.
    for (const int value : list) {
        seen.push_back(value);
        if (value == 1) {
            list.Append({3, 4, 5, 6});
        } else if (value == 4) {
            list.clear();
        }
    }
    EXPECT_EQ(seen, (List<int>{1, 2, 3, 4}));
}

TEST(List, SortsStablyAndSafely) {
    List<int> list{31, 12, 33, 14, 25};
    // Only the tens are compared, so 12 ties with 14 and 31 with 33. A stable sort leaves each
    // pair in its first order.
    list.Sort([](int a, int b) { return a / 10 < b / 10; });
    EXPECT_EQ(list, (List<int>{12, 14, 25, 31, 33}));

    EXPECT_THROW(list.Sort([](int, int) -> bool { throw Error("no row"); }), Error);
    // A comparator that says yes to everything is no valid ordering, and std::sort would be
    // undefined with it. No order can be expected, so the check asks only that no entry was lost
    // or doubled, which also covers the sort that threw.
    list.Sort([](int, int) { return true; });
    EXPECT_THAT(list.Items(), testing::UnorderedElementsAre(12, 14, 25, 31, 33));
}

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // A key set again keeps its place: "c" stays first, now with 4. The TryAdd below leaves "a" at
    // 2.
    map.Set("c", 4);
    EXPECT_FALSE(map.TryAdd("a", 9));
    List<int> seen;
    for (const auto& [key, value] : map) {
        seen.push_back(value);
        if (key == "c") {
            // Removes the entry the loop stands on, then one it has not reached, then adds one at
            // the end. The walk goes on to "b" and the new "d", which gives 4, 3, 5. The key is a
            // reference into the entry, so it is not read after this removal.
            map.Remove(key);
            map.Remove("a");
            map["d"] = 5;
        }
    }
    EXPECT_EQ(seen, (List<int>{4, 3, 5}));
    EXPECT_EQ(map.Keys(), (List<std::string>{"b", "d"}));
    EXPECT_THROW(map.At("a"), Error);

    seen.clear();
    for (const auto& [key, value] : map) {
        seen.push_back(value);
        if (key == "d") {
            map["e"] = 6;
        } else if (key == "e") {
            map.clear();
        }
    }
    EXPECT_EQ(seen, (List<int>{3, 5, 6})) << "an entry added after the last is walked; a clear ends the loop";
}

// A copy's look-ups must find its own values, also once the original has changed or gone.
TEST(OrderedMap, CopiesFindTheirOwnValues) {
    auto original = std::make_unique<OrderedMap<int, std::string>>(
        OrderedMap<int, std::string>{{3, "three"}, {1, "one"}});
    OrderedMap<int, std::string> copied(*original);
    OrderedMap<int, std::string> assigned;
    assigned = *original;
    original->Set(3, "changed");
    original->Remove(1);
    original.reset();
    for (OrderedMap<int, std::string>* map : {&copied, &assigned}) {
        EXPECT_EQ(map->Get(3), "three");
        EXPECT_EQ(map->Get(1), "one");
        // Adding and removing after the original is gone shows that each copy has its own index.
        // The order 3, 1 becomes 3, 1, 2 and then 1, 2.
        map->Set(2, "two");
        map->Remove(3);
        EXPECT_EQ(map->Keys(), (List<int>{1, 2}));
        EXPECT_EQ(map->At(2), "two");
    }
    OrderedMap<int, std::string> moved(std::move(copied));
    EXPECT_EQ(moved.Get(2), "two");
}

// A value found stays the key's, in place, through additions and replacements, which its removal count
// does not see; whatever can take it away moves that count.
TEST(OrderedMap, AValueFoundStaysInPlaceUntilTheRemovalsMove) {
    OrderedMap<int, std::string> map{{1, "one"}, {2, "two"}};
    // Kept across almost 300 additions, then compared by address and read again through this old
    // pointer.
    const std::string* one = map.Find(1);
    const std::uint64_t removals = map.Removals();
    // Enough to grow the index several times.
    for (int key = 3; key < 300; ++key) {
        map.Set(key, "more");
    }
    map.Set(2, "replaced");
    *map.Find(1) = "written";
    EXPECT_EQ(map.Removals(), removals);
    EXPECT_EQ(map.Find(1), one);
    EXPECT_EQ(*one, "written");

    // Each of these can destroy or move entries, so a pointer got from Find earlier must not be
    // used afterwards. The pointer above is not read again from here on.
    const std::pair<std::string_view, std::function<void(OrderedMap<int, std::string>&)>> takings[] = {
        {"a removal", [](auto& taken) { taken.Remove(2); }},
        {"a clear", [](auto& taken) { taken.clear(); }},
        {"a copy given",
         [](auto& taken) {
             const OrderedMap<int, std::string> other{{1, "one"}};
             taken = other;
         }},
        {"a move given",
         [](auto& taken) {
             OrderedMap<int, std::string> other{{1, "one"}};
             taken = std::move(other);
         }},
        {"a move taken", [](auto& taken) { OrderedMap<int, std::string> other(std::move(taken)); }},
    };
    for (const auto& [taking, take] : takings) {
        const std::uint64_t before = map.Removals();
        take(map);
        EXPECT_GT(map.Removals(), before) << taking;
        // Puts both keys back so that the next case has something to take. After "a move taken"
        // this also shows that a map that was moved from can be filled again.
        map.Set(1, "one");
        map.Set(2, "two");
    }
}

// Whatever could write a value or change the entries moves the count of writes; reading through the map as
// it is does not, so a reader that kept the count can trust every value it read.
TEST(OrderedMap, WhatCanWriteMovesTheWritesAndReadingDoesNot) {
    using Map = OrderedMap<int, std::string>;
    using Access = std::function<void(Map&)>;
    // The map cannot see an assignment made through a reference or pointer it has handed out. The
    // count must therefore move when writable access is given, as with the non-const Find, At,
    // operator[] and loop.
    const std::pair<std::string_view, Access> writings[] = {
        {"an addition", [](Map& map) { map.Set(3, "three"); }},
        {"a replacement", [](Map& map) { map.Set(1, "replaced"); }},
        {"an addition tried", [](Map& map) { map.TryAdd(3, "three"); }},
        {"a value indexed", [](Map& map) { map[1] = "written"; }},
        {"a value found to write", [](Map& map) { *map.Find(1) = "written"; }},
        {"a value taken to write", [](Map& map) { map.At(1) = "written"; }},
        {"a loop that may write",
         [](Map& map) {
             for (auto& [key, value] : map) {
                 value = "written";
             }
         }},
        {"a removal", [](Map& map) { map.Remove(2); }},
        {"a clear", [](Map& map) { map.clear(); }},
        {"a copy given", [](Map& map) { map = Map{{1, "one"}}; }},
        {"a move taken", [](Map& map) { Map other(std::move(map)); }},
    };
    for (const auto& [writing, write] : writings) {
        // A fresh map for each case, since some of them leave nothing for the next to change.
        Map map{{1, "one"}, {2, "two"}};
        const std::uint64_t before = map.Writes();
        write(map);
        EXPECT_GT(map.Writes(), before) << writing;
    }

    Map map{{1, "one"}, {2, "two"}};
    // The const reference selects the const overloads. The same Find and At called on the map
    // itself would count as writes.
    const Map& read = map;
    const std::uint64_t before = map.Writes();
    std::string seen;
    for (const auto& [key, value] : read) {
        seen += value;
    }
    // The loop gave "onetwo". This adds "one", "two" and the fallback "none" for the absent key 3.
    seen += *read.Find(1) + read.At(2) + read.Get(3, "none");
    EXPECT_TRUE(read.Contains(1));
    // Called on the writable map, yet the count must stay, because a key already present leaves
    // nothing to write.
    EXPECT_FALSE(map.TryAdd(1, "again")) << "a key present already";
    EXPECT_EQ(seen, "onetwoonetwonone");
    EXPECT_EQ(map.Writes(), before);
}

}  // namespace
}  // namespace wm
