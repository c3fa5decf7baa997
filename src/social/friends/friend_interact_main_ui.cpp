/*
 * Wires a menu whose buttons show the training and cultivation windows through their singletons.
 * Those clicks do not hide the menu here; BackButton is the control wired to close it.
 */
#include "social/friends/friend_interact_main_ui.h"

#include "social/friends/friend_cultivation_ui.h"
#include "social/friends/friend_train_ui.h"

namespace wm {

WM_WINDOW(FriendInteractMainUI);

void FriendInteractMainUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/BackButton");
    OnClick("TrainButton", [] { FriendTrainUI::Instance().SetVisible(true); });
    OnClick("CultivationButton", [] { FriendCultivationUI::Instance().SetVisible(true); });
    // Exploring has nothing behind it yet.
    OnClick("ExploreButton", [] {});
}

}  // namespace wm
