#include "social/friends/friend_value_badge.h"

#include <array>
#include <string>

#include "engine/gui/label.h"

namespace wm {
namespace {

constexpr int kNoBadge = -1;
// The lowest value of each badge, smallest first.
constexpr std::array<std::uint32_t, 3> kBadgeFloors{1, 10, 50};

}  // namespace

FriendValueBadge::FriendValueBadge(Handle<Node> node) : UIView(std::move(node)) {
    friendValue1Label = Bind<Label>("IntimacyContainer/FriendValue1Label");
    friendValue2Label = Bind<Label>("IntimacyContainer/FriendValue2Label");
    friendValue3Label = Bind<Label>("IntimacyContainer/FriendValue3Label");
}

// Each label is set once, to what hiding all and showing one would leave: a label switched off and on again
// walks its subtree twice, on every row at each open.
void FriendValueBadge::Refresh(std::uint32_t value) {
    const std::array<Handle<Label>, 3> labels{friendValue1Label, friendValue2Label, friendValue3Label};
    const int shown = BadgeOf(value);
    if (shown != kNoBadge) {
        labels[static_cast<std::size_t>(shown)]->SetText(std::to_string(value));
    }
    for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
        labels[static_cast<std::size_t>(index)]->GetNode()->SetActive(index == shown);
    }
}

int FriendValueBadge::BadgeOf(std::uint32_t value) {
    int badge = kNoBadge;
    for (int index = 0; index < static_cast<int>(kBadgeFloors.size()); ++index) {
        if (value >= kBadgeFloors[index]) {
            badge = index;
        }
    }
    return badge;
}

}  // namespace wm
