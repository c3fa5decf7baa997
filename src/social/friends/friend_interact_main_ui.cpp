#include "social/friends/friend_interact_main_ui.h"

#include "engine/base/pending.h"
#include "ui/hud/hud_actions.h"

namespace wm {

WM_WINDOW(FriendInteractMainUI);

void FriendInteractMainUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/BackButton");
    OnClick("TrainButton", [] {
        Pending("FriendTrainUI.SetVisible");
        HudActions::HintNotOpen();
    });
    OnClick("CultivationButton", [] {
        Pending("FriendCultivationUI.SetVisible");
        HudActions::HintNotOpen();
    });
    OnClick("ExploreButton", [] { HudActions::HintNotOpen(); });
}

}  // namespace wm
