/*
 * Checks the rule that picks a badge from a friend's value, and then the card that shows it. The
 * window is a singleton that Refresh fills and Show opens; Refresh works before the opening and
 * again while the card is up, and the tests rely on both.
 */
#include "social/friends/friend_value_badge.h"
#include "social/friends/up_friend_value_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

// The labels count from 1 while BadgeOf counts from 0, so badge 2 belongs to FriendValue3Label.
constexpr char kBadge[] = "UpFriendValueUI/FriendWidget/IntimacyContainer/FriendValue{0}Label";

// The badges begin at 1, 10 and 50, and each limit is tried from both sides. The last value is too
// large for a signed 32-bit number and would turn negative in one.
TEST(UpFriendValue, EachValueHasOneBadgeAndNoneForZero) {
    const struct {
        std::uint32_t value;
        int badge;
    } cases[] = {{0, -1}, {1, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {4000000000, 2}};
    for (const auto& [value, badge] : cases) {
        EXPECT_EQ(FriendValueBadge::BadgeOf(value), badge) << value;
    }
}

class UpFriendValueCard : public test::WindowTest {};

using UpFriendValueGallery = UpFriendValueCard;

// The name is shown as the friend chose it, markup and all.
TEST_F(UpFriendValueCard, TheCardShowsItsFriendAndCloses) {
    UpFriendValueUI::Instance().Refresh(4, 0, "Juniper [b]Reed[/b]", 17);
    Show<UpFriendValueUI>();
    for (int badge = 1; badge <= 3; ++badge) {
        EXPECT_FALSE(IsShown(Format(kBadge, badge))) << badge;
    }
    UpFriendValueUI::Instance().Refresh(4, 50, "Juniper [b]Reed[/b]", 17);
    EXPECT_EQ(TextOf(Format(kBadge, 3)), "50");
    EXPECT_FALSE(IsShown(Format(kBadge, 2)));
    EXPECT_EQ(TextOf("UpFriendValueUI/FriendWidget/NameLabel"), "Juniper [b]Reed[/b]");
    // Filled again, the badge moves to the value's label and leaves none of the others shown.
    for (const auto& [value, shown] : {std::pair{5U, 1}, std::pair{12U, 2}, std::pair{0U, 0}}) {
        // A shown of 0 matches no label, so the value 0 must clear the badge that 12 left.
        UpFriendValueUI::Instance().Refresh(4, value, "Juniper [b]Reed[/b]", 17);
        for (int badge = 1; badge <= 3; ++badge) {
            EXPECT_EQ(IsShown(Format(kBadge, badge)), badge == shown) << value << " " << badge;
        }
        if (shown != 0) {
            EXPECT_EQ(TextOf(Format(kBadge, shown)), std::to_string(value));
        }
    }
    Tap("UpFriendValueUI/BgContainer/BlurButton");
    Settle();
    EXPECT_FALSE(IsShown("UpFriendValueUI"));
}

TEST_F(UpFriendValueGallery, Card) {
    UpFriendValueUI::Instance().Refresh(4, 50, "Juniper Reed", 17);
    Show<UpFriendValueUI>();
    ShotAtEveryShape("up_friend_value");
}

}  // namespace
}  // namespace wm
