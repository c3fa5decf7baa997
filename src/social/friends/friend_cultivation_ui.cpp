/*
 * Joins the three columns of the cultivation window. A pet picked on the left comes back through
 * SetLeftTrainPet and is shown in the first pet slot of the middle column. Opening runs through
 * all three columns, closing only through the middle one, as the other two have no closing step.
 */
#include "social/friends/friend_cultivation_ui.h"

#include "social/friends/friend_interact_columns.h"

namespace wm {

WM_WINDOW(FriendCultivationUI);

void FriendCultivationUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    leftContainer = MakeRef<FriendCultivationLeftContainer>(
        BindNode("LeftContainer"), Action<std::uint32_t>{this, &FriendCultivationUI::SetLeftTrainPet});
    middleContainer = MakeRef<FriendCultivationMiddleContainer>(BindNode("MiddleContainer"));
    // The string is the key of the note shown when a partner is picked.
    rightContainer = MakeRef<FriendCultivationRightContainer>(BindNode("RightContainer"),
                                                              "FriendCultivationRightContainer_0");
}

// The egg keeps whatever it was last told: only the server could say when it is ready.
void FriendCultivationUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    leftContainer->OnPreOpen();
    middleContainer->OnPreOpen();
    rightContainer->OnPreOpen();
}

void FriendCultivationUI::OnPreClose() {
    TBaseUI::OnPreClose();
    middleContainer->OnPreClose();
}

void FriendCultivationUI::SetLeftTrainPet(std::uint32_t petCfgId) {
    middleContainer->SetPetDex1Info(petCfgId);
}

void FriendCultivationUI::SetAddExpLeftPet(int value) {
    middleContainer->SetAddExpPetDex1(value);
}

}  // namespace wm
