#include <gmock/gmock.h>

#include <memory>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm {
namespace {

TEST(List, ThrowsOutOfRange) {
    List<int> list{1};
    EXPECT_THROW(list[-1], Error);
    EXPECT_THROW(list[1], Error);
    EXPECT_THROW(list.Insert(2, 0), Error);
    list.pop_back();
    EXPECT_THROW(list.back(), Error);
    EXPECT_THROW(list.pop_back(), Error);
}

TEST(List, SurvivesChangesWhileWalked) {
    List<int> list{1, 2};
    List<int> seen;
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
    list.Sort([](int a, int b) { return a / 10 < b / 10; });
    EXPECT_EQ(list, (List<int>{12, 14, 25, 31, 33}));

    EXPECT_THROW(list.Sort([](int, int) -> bool { throw Error("no row"); }), Error);
    list.Sort([](int, int) { return true; });
    EXPECT_THAT(list.Items(), testing::UnorderedElementsAre(12, 14, 25, 31, 33));
}

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    EXPECT_FALSE(map.TryAdd("a", 9));
    List<int> seen;
    for (const auto& [key, value] : map) {
        seen.push_back(value);
        if (key == "c") {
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
        map->Set(2, "two");
        map->Remove(3);
        EXPECT_EQ(map->Keys(), (List<int>{1, 2}));
        EXPECT_EQ(map->At(2), "two");
    }
    OrderedMap<int, std::string> moved(std::move(copied));
    EXPECT_EQ(moved.Get(2), "two");
}

}  // namespace
}  // namespace wm
