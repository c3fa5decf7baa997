/*
 * Shows a window whose one wired control, NextButton, closes it.
 */
#include "social/friends/friend_cultivation_result_ui.h"

namespace wm {

WM_WINDOW(FriendCultivationResultUI);

void FriendCultivationResultUI::OnInitUICtrl() {
    CloseOnClick("NextButton");
}

}  // namespace wm
