/*
 * Checks that PvpTeam::SwapPets exchanges two pets in a list of ids and reports whether the list
 * changed.
 */
#include <gtest/gtest.h>

#include "pvp/pvp_team.h"

namespace wm {
namespace {

TEST(PvpTeam, TwoPetsSwapByTheirLastPlacesOrNothingChanges) {
    struct Case {
        std::uint64_t first;
        std::uint64_t second;
        List<std::uint64_t> after;
    };
    for (const Case& c : {Case{1, 3, {3, 2, 1, 2}}, Case{2, 1, {2, 2, 3, 1}}, Case{2, 2, {1, 2, 3, 2}},
                          Case{1, 9, {1, 2, 3, 2}}}) {
        // The 2 stands twice, and swapping it with 1 moves the last one: {2, 2, 3, 1}. An absent
        // id or a pet swapped with itself changes nothing and returns false.
        const List<std::uint64_t> start{1, 2, 3, 2};
        List<std::uint64_t> team = start;
        const bool swapped = PvpTeam::SwapPets(team, c.first, c.second);
        EXPECT_EQ(swapped, c.after != start);
        EXPECT_EQ(team, c.after) << c.first << " and " << c.second;
    }
}

}  // namespace
}  // namespace wm
