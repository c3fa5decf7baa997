#include "social/friends/friend_cultivation_ui.h"

#include "social/friends/friend_together_widget.h"

namespace wm {

WM_WINDOW(FriendCultivationUI);

void FriendCultivationUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    together = MakeRef<FriendTogetherWidget>(parentGO, "FriendCultivationRightContainer_0");
}

void FriendCultivationUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    together->OnPreOpen();
}

void FriendCultivationUI::OnPreClose() {
    TBaseUI::OnPreClose();
    together->OnPreClose();
}

}  // namespace wm
