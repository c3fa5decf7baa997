#include "social/friends/friend_interact_main_ui.h"

#include "social/friends/friend_cultivation_ui.h"
#include "social/friends/friend_train_ui.h"
#include "ui/hud/hud_actions.h"

namespace wm {

WM_WINDOW(FriendInteractMainUI);

void FriendInteractMainUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/BackButton");
    OnClick("TrainButton", [] { FriendTrainUI::Instance().SetVisible(true); });
    OnClick("CultivationButton", [] { FriendCultivationUI::Instance().SetVisible(true); });
    OnClick("ExploreButton", [] { HudActions::HintNotOpen(); });
}

}  // namespace wm
