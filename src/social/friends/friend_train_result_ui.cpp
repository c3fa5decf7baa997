/*
 * Binds the pet's sprite, progress bar and attribute label by node path, and makes the button
 * under "NextButton" close the window.
 */
#include "social/friends/friend_train_result_ui.h"

#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"

namespace wm {

WM_WINDOW(FriendTrainResultUI);

void FriendTrainResultUI::OnInitUICtrl() {
    petSprite = Bind<Sprite>("PetContainer/PetButton/PetSprite");
    progressBar = Bind<ProgressBar>("PetContainer/ProgressBar");
    addAttrLabel = Bind<Label>("PetContainer/AddAttrLabel");
    CloseOnClick("NextButton");
}

}  // namespace wm
