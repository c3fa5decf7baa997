#include "social/friends/up_friend_value_ui.h"

#include <string>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

constexpr int kNoBadge = -1;
// The lowest value of each badge, smallest first.
constexpr std::array<std::uint32_t, 3> kBadgeFloors{1, 10, 50};

}  // namespace

WM_WINDOW(UpFriendValueUI);

void UpFriendValueUI::OnInitUICtrl() {
    headSprite = Bind<Sprite>("FriendWidget/HeadBgSprite/HeadSprite");
    for (std::size_t badge = 0; badge < friendValueLabels.size(); ++badge) {
        friendValueLabels[badge] =
            Bind<Label>(Format("FriendWidget/IntimacyContainer/FriendValue{0}Label", badge + 1));
    }
    nameLabel = Bind<Label>("FriendWidget/NameLabel");
    lvLabel = Bind<Label>("FriendWidget/LvTitleLabel/LvLabel");
    CloseOnClick("BgContainer/BlurButton");
}

void UpFriendValueUI::Refresh(std::uint32_t headId, std::uint32_t friendValue, std::string_view name,
                              std::uint32_t lv) {
    CheckLoadResource();
    CommonUITool::SetPlayerHeadSprite(headSprite, headId);
    const int shown = BadgeOf(friendValue);
    for (int badge = 0; badge < static_cast<int>(friendValueLabels.size()); ++badge) {
        friendValueLabels[badge]->GetNode()->SetActive(badge == shown);
    }
    if (shown != kNoBadge) {
        friendValueLabels[shown]->SetText(std::to_string(friendValue));
    }
    nameLabel->SetText(std::string(name));
    lvLabel->SetText(std::to_string(lv));
}

int UpFriendValueUI::BadgeOf(std::uint32_t friendValue) {
    int badge = kNoBadge;
    for (int index = 0; index < static_cast<int>(kBadgeFloors.size()); ++index) {
        if (friendValue >= kBadgeFloors[index]) {
            badge = index;
        }
    }
    return badge;
}

}  // namespace wm
