/*
 * Runs the shared part of the friend activity windows by wiring small panels bound under the left,
 * middle and right containers. The constructor makes the panels once, and OnPreOpen puts them back
 * to a start state at each open: the player's own card filled, no pet and no partner. Clicks lead
 * to the pet or friend picker, and the pick comes back through a callback. A pet updates the left
 * panels and the dex icon, while a friend only raises a note.
 */
#include "social/friends/friend_together_widget.h"

#include "config/msg_cfg_tool.h"
#include "pets/select/select_pet_by_bag_ui.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/friends/friend_switch_tip_ui.h"
#include "social/friends/interact_panels.h"
#include "social/friends/interact_state_panels.h"
#include "social/friends/select_friend_ui.h"

namespace wm {
namespace {

constexpr int kOwnDexSlot = 1;

}  // namespace

FriendTogetherWidget::FriendTogetherWidget(Handle<Node> window, std::string partnerTipKey)
    : UIView(std::move(window)), partnerTipKey(std::move(partnerTipKey)) {
    // The own card takes no invite action: RefreshSelfInfo hides its invite button at each open,
    // as it shows a player.
    selfCard = MakeRef<InteractPlayerInfoContainer>(BindNode("LeftContainer/PlayerInfoContainer"), nullptr);
    selfPet = MakeRef<InteractPetInfoContainer>(BindNode("LeftContainer/PetInfoContainer"),
                                                Action<>{this, &FriendTogetherWidget::OnPickOwnPet});
    // Getting ready and taking the pet back wait for the server's word, so those two buttons never show.
    selfState =
        MakeRef<InteractStateInfoContainer>(BindNode("LeftContainer/StateInfoContainer"), nullptr, nullptr);
    dex = MakeRef<InteractPetDexInfoContainer>(BindNode("MiddleContainer/PetDexInfoContainer"));
    whispers = MakeRef<InteractChatInfoContainer>(BindNode("MiddleContainer/ChatInfoContainer"));
    systemFeed = MakeRef<InteractSystemInfoContainer>(BindNode("MiddleContainer/SystemInfoContainer"));
    partnerCard = MakeRef<InteractPlayerInfoContainer>(BindNode("RightContainer/PlayerInfoContainer"),
                                                       Action<>{this, &FriendTogetherWidget::OnPickPartner});
}

void FriendTogetherWidget::OnPreOpen() {
    selfCard->RefreshSelfInfo();
    selfPet->Refresh(true, true, 0);
    selfState->Refresh(eFriendInteractStateType::eFIST_NONE);
    dex->OnPreOpen();
    whispers->OnPreOpen();
    systemFeed->OnPreOpen();
    partnerCard->RefreshEmpty();
}

void FriendTogetherWidget::OnPreClose() {
    // Takes the whisper listener off that OnPreOpen added, so a closed window's table is not
    // rebuilt by new whispers.
    whispers->OnPreClose();
    systemFeed->onPreClose();
}

void FriendTogetherWidget::OnPickOwnPet() {
    SelectPetByBagUI::Instance().ShowUI({this, &FriendTogetherWidget::OnOwnPet});
}

void FriendTogetherWidget::OnOwnPet(Ref<MSG::MsgPetInfo> pet) {
    // A null pick leaves the pet, the state and the dex icon as they were.
    if (!pet) {
        return;
    }
    selfPet->Refresh(false, true, pet->petCfgId);
    selfState->SetVisable(true);
    selfState->Refresh(eFriendInteractStateType::eFIST_ReadyNow);
    dex->SetPetDexInfo(kOwnDexSlot, pet->petCfgId);
}

void FriendTogetherWidget::OnPickPartner() {
    SelectFriendUI::Instance().ShowUI({this, &FriendTogetherWidget::OnPartner}, nullptr);
}

void FriendTogetherWidget::OnPartner(Ref<MSG::MsgFriendInfo> /*info*/) {
    FriendSwitchTipUI::Instance().ShowUI(MsgCfgTool::GetMessage(partnerTipKey));
}

}  // namespace wm
