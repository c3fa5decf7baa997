/*
 * Fills a card with one friend's head, name, level and friend value. OnInitUICtrl binds the
 * controls that Refresh writes to.
 */
#include "social/friends/up_friend_value_ui.h"

#include <string>

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "social/friends/friend_value_badge.h"
#include "ui/common_ui_tool.h"

namespace wm {

WM_WINDOW(UpFriendValueUI);

void UpFriendValueUI::OnInitUICtrl() {
    headSprite = Bind<Sprite>("FriendWidget/HeadBgSprite/HeadSprite");
    friendValueBadge = MakeRef<FriendValueBadge>(BindNode("FriendWidget"));
    nameLabel = Bind<Label>("FriendWidget/NameLabel");
    lvLabel = Bind<Label>("FriendWidget/LvTitleLabel/LvLabel");
    CloseOnClick("BgContainer/BlurButton");
}

void UpFriendValueUI::Refresh(std::uint32_t headId, std::uint32_t friendValue, std::string_view name,
                              std::uint32_t lv) {
    // Comes first because Refresh may be called before the window was ever shown.
    CheckLoadResource();
    CommonUITool::SetPlayerHeadSprite(headSprite, headId);
    friendValueBadge->Refresh(friendValue);
    // Copied into a string, so the caller's text need not outlive this call.
    nameLabel->SetText(std::string(name));
    lvLabel->SetText(std::to_string(lv));
}

}  // namespace wm
