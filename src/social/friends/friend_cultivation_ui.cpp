#include "social/friends/friend_cultivation_ui.h"

#include "social/friends/friend_together_widget.h"
#include "social/friends/interact_state_panels.h"

namespace wm {

WM_WINDOW(FriendCultivationUI);

void FriendCultivationUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    together = MakeRef<FriendTogetherWidget>(parentGO, "FriendCultivationRightContainer_0");
    // Only the server could tell when the egg is ready and what taking it gives.
    egg = MakeRef<InteractEggInfoContainer>(BindNode("MiddleContainer/EggInfoContainer"), nullptr);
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
