/*
 * Passes events of the own side on to the shared view, so that the left container needs no
 * reference to the middle one. The left container gets two callbacks at creation, and both end in
 * a call for the first pet of the middle container.
 */
#include "social/friends/friend_train_ui.h"

#include "social/friends/friend_interact_columns.h"

namespace wm {

WM_WINDOW(FriendTrainUI);

void FriendTrainUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    // The second callback brings no value of its own, so the lambda supplies kItemExp and each
    // call passes 6666 on.
    leftContainer = MakeRef<FriendTrainLeftContainer>(
        BindNode("LeftContainer"), Action<std::uint32_t>{this, &FriendTrainUI::SetLeftTrainPet},
        Action<>{this, [this] { SetAddExpLeftPet(kItemExp); }});
    middleContainer = MakeRef<FriendTrainMiddleContainer>(BindNode("MiddleContainer"));
    rightContainer =
        MakeRef<FriendTrainRightContainer>(BindNode("RightContainer"), "FriendTrainRightContainer_0");
}

void FriendTrainUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    leftContainer->OnPreOpen();
    middleContainer->OnPreOpen();
    rightContainer->OnPreOpen();
}

void FriendTrainUI::OnPreClose() {
    TBaseUI::OnPreClose();
    leftContainer->OnPreClose();
    middleContainer->OnPreClose();
}

void FriendTrainUI::SetLeftTrainPet(std::uint32_t petCfgId) {
    middleContainer->SetPetDex1Info(petCfgId);
}

void FriendTrainUI::SetAddExpLeftPet(int value) {
    middleContainer->SetAddExpPetDex1(value);
}

}  // namespace wm
