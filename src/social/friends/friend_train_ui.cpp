#include "social/friends/friend_train_ui.h"

#include "net/server_time_mgr.h"
#include "social/friends/friend_together_widget.h"
#include "social/friends/interact_panels.h"
#include "social/friends/interact_state_panels.h"

namespace wm {

WM_WINDOW(FriendTrainUI);

void FriendTrainUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    together = MakeRef<FriendTogetherWidget>(parentGO, "FriendTrainRightContainer_0");
    actions = MakeRef<InteractOpetionInfoContainer>(BindNode("LeftContainer/OpetionInfoContainer"),
                                                    Action<>{this, &FriendTrainUI::OnEncourage});
    // Only the server could say how far training has come, and when it is finished.
    progress =
        MakeRef<InteractProgressInfoContainer>(BindNode("MiddleContainer/ProgressInfoContainer"), nullptr);
}

void FriendTrainUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    together->OnPreOpen();
    actions->OnPreOpen();
    progress->SetProgress(0);
}

void FriendTrainUI::OnPreClose() {
    TBaseUI::OnPreClose();
    together->OnPreClose();
    actions->OnPreClose();
}

void FriendTrainUI::OnEncourage() {
    actions->setEncourageLeftTime(ServerTimeMgr::Instance().GetServerTimestamp() + kEncourageRest);
}

}  // namespace wm
