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

void FriendValueBadge::Refresh(std::uint32_t value) {
    const std::array<Handle<Label>, 3> labels{friendValue1Label, friendValue2Label, friendValue3Label};
    for (const Handle<Label>& label : labels) {
        label->GetNode()->SetActive(false);
    }
    const int shown = BadgeOf(value);
    if (shown == kNoBadge) {
        return;
    }
    const Handle<Label>& label = labels[static_cast<std::size_t>(shown)];
    label->SetText(std::to_string(value));
    label->GetNode()->SetActive(true);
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
