/*
 * Builds the left, middle and right columns shared by the windows for training and cultivating
 * with a friend. Each column makes its panels once in its constructor and passes calls on to them,
 * and the training and cultivation kinds add a panel of their own. Picks open a selection window;
 * an own pet or item is reported to the column's creator through a callback, while a picked
 * partner only brings up a note. The columns do not know each other, so the window that owns them
 * has to carry a pick across.
 */
#include "social/friends/friend_interact_columns.h"

#include "config/msg_cfg_tool.h"
#include "items/select/select_item_ui.h"
#include "net/server_time_mgr.h"
#include "pets/select/select_pet_by_bag_ui.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "social/friends/friend_switch_tip_ui.h"
#include "social/friends/interact_panels.h"
#include "social/friends/interact_state_panels.h"
#include "social/friends/select_friend_ui.h"

namespace wm {
namespace {

// Every item may be tried: nothing yet says what an item does for training.
bool isValidItem(Ref<ItemConfig> /*item*/) {
    return true;
}

}  // namespace

// In the body the name onPetPicked means the parameter, which has already been moved from; the
// member must be reached through this->.
FriendInteractLeftContainer::FriendInteractLeftContainer(Handle<Node> node, Action<std::uint32_t> onPetPicked)
    : InteractPanel(std::move(node)), onPetPicked(std::move(onPetPicked)) {
    // The own card gets no click action, while the partner's card in the right column opens the
    // friend selection.
    playerInfoContainer = MakeRef<InteractPlayerInfoContainer>(BindPart("PlayerInfoContainer"), nullptr);
    petInfoContainer = MakeRef<InteractPetInfoContainer>(
        BindPart("PetInfoContainer"), Action<>{this, &FriendInteractLeftContainer::OnPickPet});
    // Getting ready and taking the pet back wait for the server's word.
    stateInfoContainer =
        MakeRef<InteractStateInfoContainer>(BindPart("StateInfoContainer"), nullptr, nullptr);
}

// Puts the own card back and empties the pet slot at every opening. In Refresh the first flag is
// true here and false once a pet is set; the second is true on the own side and false on the
// partner's. The state panel is not touched.
void FriendInteractLeftContainer::OnPreOpen() {
    playerInfoContainer->RefreshSelfInfo();
    petInfoContainer->Refresh(true, true, 0);
}

void FriendInteractLeftContainer::SetPetId(std::uint32_t petCfgId) {
    petInfoContainer->Refresh(false, true, petCfgId);
}

void FriendInteractLeftContainer::SetState(eFriendInteractStateType state) {
    stateInfoContainer->Refresh(state);
}

void FriendInteractLeftContainer::OnPickPet() {
    SelectPetByBagUI::Instance().ShowUI({this, &FriendInteractLeftContainer::OnPetPicked});
}

// A null pet leaves the slot as it was and tells nobody. Setting a pet from outside through
// SetPetId fills the slot without calling onPetPicked.
void FriendInteractLeftContainer::OnPetPicked(Ref<MSG::MsgPetInfo> pet) {
    if (!pet) {
        return;
    }
    SetPetId(pet->petCfgId);
    onPetPicked(pet->petCfgId);
}

FriendTrainLeftContainer::FriendTrainLeftContainer(Handle<Node> node, Action<std::uint32_t> onPetPicked,
                                                   Action<> onItemPicked)
    : FriendInteractLeftContainer(std::move(node), std::move(onPetPicked)),
      onItemPicked(std::move(onItemPicked)) {
    opetionInfoContainer = MakeRef<InteractOpetionInfoContainer>(
        BindPart("OpetionInfoContainer"), Action<>{this, &FriendTrainLeftContainer::OnPickItem},
        Action<>{this, &FriendTrainLeftContainer::OnEncourage});
}

void FriendTrainLeftContainer::OnPreOpen() {
    // Called by name because this method hides the base one; without it the card and the pet slot
    // would not be reset.
    FriendInteractLeftContainer::OnPreOpen();
    opetionInfoContainer->OnPreOpen();
}

// The left column this one extends has no closing step, so only the added panel is told.
void FriendTrainLeftContainer::OnPreClose() {
    opetionInfoContainer->OnPreClose();
}

// `endTime` is a moment on the server's clock, not a number of seconds left.
void FriendTrainLeftContainer::SetEncourageLeftTime(std::uint32_t endTime) {
    opetionInfoContainer->setEncourageLeftTime(endTime);
}

void FriendTrainLeftContainer::OnPickItem() {
    // The selection window reports which item was picked, but onItemPicked carries no argument, so
    // the creator learns only that a pick was made.
    SelectItemUI::Instance().ShowUI([](Ref<ItemConfig> item) { return isValidItem(std::move(item)); },
                                    {this, [this](const Ref<ItemConfig>& /*item*/) { onItemPicked(); }});
}

// Starts the rest on the client and sends no message. At server second 1000 the end time becomes
// 1005.
void FriendTrainLeftContainer::OnEncourage() {
    SetEncourageLeftTime(ServerTimeMgr::Instance().GetServerTimestamp() + kEncourageRest);
}

FriendInteractMiddleContainer::FriendInteractMiddleContainer(Handle<Node> node)
    : InteractPanel(std::move(node)) {
    petDexInfoContainer = MakeRef<InteractPetDexInfoContainer>(BindPart("PetDexInfoContainer"));
    chatInfoContainer = MakeRef<InteractChatInfoContainer>(BindPart("ChatInfoContainer"));
    systemInfoContainer = MakeRef<InteractSystemInfoContainer>(BindPart("SystemInfoContainer"));
}

void FriendInteractMiddleContainer::OnPreOpen() {
    petDexInfoContainer->OnPreOpen();
    chatInfoContainer->OnPreOpen();
    systemInfoContainer->OnPreOpen();
}

// The panels spell their closing call in two ways, onPreClose and OnPreClose, and the compiler
// tells them apart.
void FriendInteractMiddleContainer::OnPreClose() {
    petDexInfoContainer->onPreClose();
    chatInfoContainer->OnPreClose();
    systemInfoContainer->onPreClose();
}

// The first slot shows the own pet: FriendCultivationUI sends the left column's pick here.
void FriendInteractMiddleContainer::SetPetDex1Info(std::uint32_t petCfgId) {
    petDexInfoContainer->SetPetDex1Info(petCfgId);
}

void FriendInteractMiddleContainer::SetPetDex2Info(std::uint32_t petCfgId) {
    petDexInfoContainer->SetPetDex2Info(petCfgId);
}

void FriendInteractMiddleContainer::SetAddExpPetDex1(int value) {
    petDexInfoContainer->SetPetDex1Exp(value);
}

void FriendInteractMiddleContainer::SetAddExpPetDex2(int value) {
    petDexInfoContainer->SetPetDex2Exp(value);
}

void FriendInteractMiddleContainer::SetChatUserId(std::uint64_t userId) {
    chatInfoContainer->Refresh(userId);
}

FriendTrainMiddleContainer::FriendTrainMiddleContainer(Handle<Node> node)
    : FriendInteractMiddleContainer(std::move(node)) {
    // Only the server could say when training is finished.
    progressInfoContainer =
        MakeRef<InteractProgressInfoContainer>(BindPart("ProgressInfoContainer"), nullptr);
}

// The value is handed on as given, with no clamping here.
void FriendTrainMiddleContainer::SetProgressValue(float value) {
    progressInfoContainer->SetProgress(value);
}

FriendCultivationMiddleContainer::FriendCultivationMiddleContainer(Handle<Node> node)
    : FriendInteractMiddleContainer(std::move(node)) {
    // Only the server could say what taking the egg gives.
    eggInfoContainer = MakeRef<InteractEggInfoContainer>(BindPart("EggInfoContainer"), nullptr);
}

void FriendCultivationMiddleContainer::SetIsFinishEgg(bool finished) {
    eggInfoContainer->SetIsFinish(finished);
}

// As in the left column, the body sees the moved-from parameter under the name partnerTipKey;
// OnPartnerPicked reads the member.
FriendInteractRightContainer::FriendInteractRightContainer(Handle<Node> node, std::string partnerTipKey)
    : InteractPanel(std::move(node)), partnerTipKey(std::move(partnerTipKey)) {
    playerInfoContainer = MakeRef<InteractPlayerInfoContainer>(
        BindPart("PlayerInfoContainer"), Action<>{this, &FriendInteractRightContainer::OnPickPartner});
    // The partner puts in his own pet.
    petInfoContainer = MakeRef<InteractPetInfoContainer>(BindPart("PetInfoContainer"), nullptr);
    friendValueContainer = MakeRef<InteractFriendValueContainer>(BindPart("FriendValueContainer"));
    stateInfoContainer =
        MakeRef<InteractStateInfoContainer>(BindPart("StateInfoContainer"), nullptr, nullptr);
}

// Empties the card, the pet slot and the friend-value news at every opening. Partner details must
// therefore be set after the column has opened, or they are wiped here.
void FriendInteractRightContainer::OnPreOpen() {
    playerInfoContainer->RefreshEmpty();
    petInfoContainer->Refresh(true, false, 0);
    friendValueContainer->Clear();
}

void FriendInteractRightContainer::setPlayerInfo(std::uint32_t headId, const std::string& name,
                                                 std::uint32_t lv, std::uint32_t friendValue) {
    playerInfoContainer->RefreshFriendInfo(headId, name, lv, friendValue);
}

void FriendInteractRightContainer::SetPetId(std::uint32_t petCfgId) {
    petInfoContainer->Refresh(false, false, petCfgId);
}

void FriendInteractRightContainer::SetState(eFriendInteractStateType state) {
    stateInfoContainer->Refresh(state);
}

// Texts are added to those already there, until the next opening clears them.
void FriendInteractRightContainer::AddFriendValue(const std::string& text) {
    friendValueContainer->Add(text);
}

void FriendInteractRightContainer::OnPickPartner() {
    SelectFriendUI::Instance().ShowUI({this, &FriendInteractRightContainer::OnPartnerPicked}, nullptr);
}

// The picked friend is not used: the card and the pet slot stay as they are. The key given at
// construction decides the text, so each window can word its own note.
void FriendInteractRightContainer::OnPartnerPicked(Ref<MSG::MsgFriendInfo> /*info*/) {
    FriendSwitchTipUI::Instance().ShowUI(MsgCfgTool::GetMessage(partnerTipKey));
}

}  // namespace wm
