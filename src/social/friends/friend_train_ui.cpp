#include "social/friends/friend_train_ui.h"

#include <string>

#include "config/msg_cfg_tool.h"
#include "net/server_time_mgr.h"
#include "pets/select/select_pet_by_bag_ui.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/friends/friend_switch_tip_ui.h"
#include "social/friends/interact_panels.h"
#include "social/friends/select_friend_ui.h"

namespace wm {
namespace {

constexpr int kOwnDexSlot = 1;

}  // namespace

WM_WINDOW(FriendTrainUI);

void FriendTrainUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    CloseOnClick("BackContainer/CloseButton");
    CloseOnClick("BackContainer/BlurButton");
    selfCard = MakeRef<InteractPlayerInfoContainer>(BindNode("LeftContainer/PlayerInfoContainer"), nullptr);
    selfPet = MakeRef<InteractPetInfoContainer>(BindNode("LeftContainer/PetInfoContainer"),
                                                Action<>{this, &FriendTrainUI::OnPickOwnPet});
    actions = MakeRef<InteractOpetionInfoContainer>(BindNode("LeftContainer/OpetionInfoContainer"),
                                                    Action<>{this, &FriendTrainUI::OnEncourage});
    dex = MakeRef<InteractPetDexInfoContainer>(BindNode("MiddleContainer/PetDexInfoContainer"));
    whispers = MakeRef<InteractChatInfoContainer>(BindNode("MiddleContainer/ChatInfoContainer"));
    partnerCard = MakeRef<InteractPlayerInfoContainer>(BindNode("RightContainer/PlayerInfoContainer"),
                                                       Action<>{this, &FriendTrainUI::OnPickPartner});
}

void FriendTrainUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    selfCard->RefreshSelfInfo();
    selfPet->Refresh(true, true, 0);
    actions->OnPreOpen();
    dex->OnPreOpen();
    whispers->OnPreOpen();
    partnerCard->RefreshEmpty();
}

void FriendTrainUI::OnPreClose() {
    TBaseUI::OnPreClose();
    actions->OnPreClose();
    whispers->OnPreClose();
}

void FriendTrainUI::OnPickOwnPet() {
    SelectPetByBagUI::Instance().ShowUI({this, &FriendTrainUI::OnOwnPet});
}

void FriendTrainUI::OnOwnPet(Ref<MSG::MsgPetInfo> pet) {
    if (!pet) {
        return;
    }
    selfPet->Refresh(false, true, pet->petCfgId);
    dex->SetPetDexInfo(kOwnDexSlot, pet->petCfgId);
}

void FriendTrainUI::OnEncourage() {
    actions->setEncourageLeftTime(ServerTimeMgr::Instance().GetServerTimestamp() + kEncourageRest);
}

void FriendTrainUI::OnPickPartner() {
    SelectFriendUI::Instance().ShowUI({this, &FriendTrainUI::OnPartner}, nullptr);
}

void FriendTrainUI::OnPartner(Ref<MSG::MsgFriendInfo> /*info*/) {
    FriendSwitchTipUI::Instance().ShowUI(MsgCfgTool::GetMessage("FriendTrainRightContainer_0"));
}

}  // namespace wm
