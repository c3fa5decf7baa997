/*
 * Implements the panels from which the friend activity windows are put together: player card, pet
 * slot, item and encourage buttons, dex icons, notice lines, whispers and system messages.
 * Constructors bind their nodes and hand clicks to actions given by the owner, which then drives
 * the panels through Refresh and similar calls. A panel made on no node returns early, so its
 * handles stay empty and must not be touched without an IsBound check. Panels that listen to the
 * clock or the chat register in OnPreOpen and unregister in OnPreClose, and these calls have to
 * come in pairs.
 */
#include "social/friends/interact_panels.h"

#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "net/server_time_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/activity/chat.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_tool.h"
#include "social/chat/chat_ui.h"
#include "social/friends/friend_value_badge.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

InteractPlayerInfoContainer::InteractPlayerInfoContainer(Handle<Node> node, Action<> onInvite)
    : InteractPanel(std::move(node)), onInviteButtonAction(std::move(onInvite)) {
    if (!IsBound()) {
        return;
    }
    // Only the button's node is kept, since later calls just show or hide it.
    inviteButton = OnClick("InviteButton", [this] { onInviteButtonAction(); })->GetNode();
    headSprite = Bind<Sprite>("HeadSprite");
    nameLabel = Bind<Label>("RoleNameLabel");
    lvLabel = Bind<Label>("RoleLvLabel");
    // The badge gets the card's own node, because its label paths start at "IntimacyContainer"
    // below it.
    friendValueBadge = MakeRef<FriendValueBadge>(parentGO);
}

// The invite button and the player's details exclude each other: one shows exactly when the other
// is hidden. It has no check of its own, so callers must have tested IsBound.
void InteractPlayerInfoContainer::ShowPlayer(bool shown) {
    inviteButton->SetActive(!shown);
    headSprite->GetNode()->SetActive(shown);
    nameLabel->GetNode()->SetActive(shown);
    lvLabel->GetNode()->SetActive(shown);
}

void InteractPlayerInfoContainer::RefreshEmpty() {
    if (!IsBound()) {
        return;
    }
    ShowPlayer(false);
    // The lowest badge starts at 1, so a value of 0 hides all three. Without this, the badge of a
    // partner shown before would stay on the emptied card.
    friendValueBadge->Refresh(0);
}

void InteractPlayerInfoContainer::RefreshSelfInfo() {
    if (!IsBound()) {
        return;
    }
    const PlayerMgr& player = PlayerMgr::Instance();
    ShowPlayer(true);
    CommonUITool::SetPlayerHeadSprite(headSprite, player.GetHeadImage());
    nameLabel->SetText(player.GetRoleName());
    lvLabel->SetText(std::to_string(player.GetLevel()));
    friendValueBadge->Refresh(0);
}

void InteractPlayerInfoContainer::RefreshFriendInfo(std::uint32_t headId, const std::string& name,
                                                    std::uint32_t lv, std::uint32_t friendValue) {
    if (!IsBound()) {
        return;
    }
    ShowPlayer(true);
    CommonUITool::SetPlayerHeadSprite(headSprite, headId);
    nameLabel->SetText(name);
    lvLabel->SetText(std::to_string(lv));
    // The value picks the badge: 68 reaches the floors 1, 10 and 50, so the third one shows "68".
    friendValueBadge->Refresh(friendValue);
}

InteractPetInfoContainer::InteractPetInfoContainer(Handle<Node> node, Action<> onAddPet)
    : InteractPanel(std::move(node)), onAddPetButtonAction(std::move(onAddPet)) {
    if (!IsBound()) {
        return;
    }
    petSprite = Bind<Sprite>("PetButton/PetSprite");
    addPetButton = OnClick("AddPetButton", [this] { onAddPetButtonAction(); })->GetNode();
    // A click on the chosen pet runs the same action as the add button, which lets the player
    // change the pick. With petCfgId at 0 there is no pet and the click does nothing.
    petButton = OnClick("PetButton", [this] {
                    if (petCfgId != 0) {
                        onAddPetButtonAction();
                    }
                })->GetNode();
}

void InteractPetInfoContainer::Refresh(bool isEmpty, bool isVisableAddButtonm, std::uint32_t species) {
    if (!IsBound()) {
        return;
    }
    // A species of 0 counts as empty whatever isEmpty says. Refresh(false, true, 0) thus shows the
    // add button, while Refresh(false, true, 25) hides it and shows pet 25. With
    // isVisableAddButtonm false, an empty slot shows neither button.
    const bool empty = isEmpty || species == 0;
    petCfgId = empty ? 0 : species;
    addPetButton->SetActive(empty && isVisableAddButtonm);
    petButton->SetActive(!empty);
    if (!empty) {
        CommonUITool::SetPetSprite(petSprite, species);
    }
}

InteractOpetionInfoContainer::InteractOpetionInfoContainer(Handle<Node> node, Action<> onItem,
                                                           Action<> onEncourage)
    : InteractPanel(std::move(node)),
      onItemButtonAction(std::move(onItem)),
      onEncourageButtonAction(std::move(onEncourage)) {
    if (!IsBound()) {
        return;
    }
    leftTimeLabel = Bind<Label>("EncourageButton/LeftTimeLabel");
    // Hidden at the start, which leaves the encourage button usable until a tick finds time left.
    leftTimeLabel->GetNode()->SetActive(false);
    OnClick("ItemButton", [this] { onItemButtonAction(); });
    // The countdown doubles as the lock.
    encourageButton = OnClick("EncourageButton", [this] {
                          if (!leftTimeLabel->GetNode()->ActiveSelf()) {
                              onEncourageButtonAction();
                          }
                      })->GetNode();
}

void InteractOpetionInfoContainer::OnPreOpen() {
    if (!IsBound()) {
        return;
    }
    // From here on OnTimeEvent gets its ticks; without them the countdown would neither move nor
    // release the button.
    TimeMgr::Instance().RegisterTimeModule(this);
}

void InteractOpetionInfoContainer::OnPreClose() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

// Stores the end only, on the server's clock in seconds. The label, and the lock with it, follow
// at the next second tick.
void InteractOpetionInfoContainer::setEncourageLeftTime(std::uint32_t endTime) {
    if (IsBound()) {
        leftEndTime = endTime;
    }
}

std::uint32_t InteractOpetionInfoContainer::getLeftTime() const {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // Both times are unsigned, so they are compared before subtracting: with an end of 100 and a
    // time of 103 the result is 0, not a huge wrapped number.
    return leftEndTime > now ? leftEndTime - now : 0;
}

void InteractOpetionInfoContainer::OnTimeEvent(eTimeEventType eTET) {
    if (!IsBound() || eTET != eTimeEventType::eTET_Second || !encourageButton->ActiveSelf()) {
        return;
    }
    const std::uint32_t left = getLeftTime();
    // At 0 the label goes away, and that alone makes the encourage button react again.
    leftTimeLabel->GetNode()->SetActive(left > 0);
    if (left > 0) {
        // With 125 seconds left, 125 / 60 gives 2 and 125 % 60 gives 5, shown as "02:05".
        leftTimeLabel->SetText(
            Format("{0:D2}:{1:D2}", left / kSecondsPerMinute % kSecondsPerMinute, left % kSecondsPerMinute));
    }
}

InteractPetDexInfoContainer::InteractPetDexInfoContainer(Handle<Node> node) : InteractPanel(std::move(node)) {
    if (!IsBound()) {
        return;
    }
    dex1 = BindSlot(1);
    dex2 = BindSlot(2);
    // The end of each tween hides its own label, so an experience gain goes away without a timer
    // here.
    dex1.expTween->SetOnFinished({this, &InteractPetDexInfoContainer::addOnFinishedDex1});
    dex2.expTween->SetOnFinished({this, &InteractPetDexInfoContainer::addOnFinishedDex2});
    // The two icons are only looked at.
    OnClick("PetDexButton1", {});
    OnClick("PetDexButton2", {});
    for (const DexSlot* slot : {&dex1, &dex2}) {
        slot->sprite->GetNode()->SetActive(false);
        slot->expLabel->GetNode()->SetActive(false);
    }
}

// Builds the paths from the number: 1 gives "PetDexSprite1" and "PetDexExpLabel1". The label and
// its tween sit on the same node, hence one path for both.
InteractPetDexInfoContainer::DexSlot InteractPetDexInfoContainer::BindSlot(int number) {
    const std::string expPath = Format("PetDexExpLabel{0}", number);
    return {Bind<Sprite>(Format("PetDexSprite{0}", number)), Bind<Label>(expPath),
            Bind<TweenPosition>(expPath)};
}

// Clears the icons of the last session; they come back once SetPetDexInfo is given a known
// species.
void InteractPetDexInfoContainer::OnPreOpen() {
    if (!IsBound()) {
        return;
    }
    SetVisablePetDex1(false);
    SetVisablePetDex2(false);
}

void InteractPetDexInfoContainer::SetVisablePetDex1(bool visible) {
    if (!IsBound()) {
        return;
    }
    dex1.sprite->GetNode()->SetActive(visible);
}

void InteractPetDexInfoContainer::SetVisablePetDex2(bool visible) {
    if (!IsBound()) {
        return;
    }
    dex2.sprite->GetNode()->SetActive(visible);
}

void InteractPetDexInfoContainer::SetPetDex1Info(std::uint32_t petCfgId) {
    if (IsBound()) {
        SetPetDexInfo(dex1, petCfgId);
    }
}

void InteractPetDexInfoContainer::SetPetDex2Info(std::uint32_t petCfgId) {
    if (IsBound()) {
        SetPetDexInfo(dex2, petCfgId);
    }
}

void InteractPetDexInfoContainer::SetPetDex1Exp(int value) {
    if (IsBound()) {
        SetPetDexExp(dex1, value);
    }
}

void InteractPetDexInfoContainer::SetPetDex2Exp(int value) {
    if (IsBound()) {
        SetPetDexExp(dex2, value);
    }
}

void InteractPetDexInfoContainer::SetPetDexInfo(const DexSlot& slot, std::uint32_t petCfgId) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId));
    // An id without a config leaves the slot as it is, with the icon and visibility it had.
    if (!species) {
        return;
    }
    PetTool::SetPetDexIcon(slot.sprite, species);
    slot.sprite->GetNode()->SetActive(true);
}

void InteractPetDexInfoContainer::SetPetDexExp(const DexSlot& slot, int value) {
    slot.expLabel->SetText(Format("EXP+{0}", value));
    slot.expLabel->GetNode()->SetActive(true);
    // Rewinds first, so a gain that arrives while the last one is still moving starts over with
    // the new text instead of going on from the middle.
    slot.expTween->ResetToBeginning();
    slot.expTween->PlayForward();
}

void InteractPetDexInfoContainer::addOnFinishedDex1() {
    dex1.expLabel->GetNode()->SetActive(false);
}

void InteractPetDexInfoContainer::addOnFinishedDex2() {
    dex2.expLabel->GetNode()->SetActive(false);
}

InteractFriendValueItem::InteractFriendValueItem(Handle<Node> node) : InteractPanel(std::move(node)) {
    if (!IsBound()) {
        return;
    }
    noticeLabel = Bind<Label>("NoticeLabel");
    // Lines start hidden and appear once Refresh gives them text.
    SetVisable(false);
}

void InteractFriendValueItem::SetVisable(bool visible) {
    if (IsBound()) {
        parentGO->SetActive(visible);
    }
}

void InteractFriendValueItem::Refresh(const std::string& content) {
    if (!IsBound()) {
        return;
    }
    // Empty content hides the line, so text from an earlier call does not linger.
    if (content.empty()) {
        SetVisable(false);
        return;
    }
    noticeLabel->SetText(content);
    SetVisable(true);
}

InteractFriendValueContainer::InteractFriendValueContainer(Handle<Node> node)
    : InteractPanel(std::move(node)) {
    if (!IsBound()) {
        return;
    }
    // The nodes are numbered from 1 and itemList from 0, so "ContentWidget1" becomes itemList[0],
    // the first line that Add fills.
    for (int line = 1; line <= kLineCount; ++line) {
        itemList.push_back(
            MakeRef<InteractFriendValueItem>(BindNode(Format("ScrollView/Table/ContentWidget{0}", line))));
    }
}

void InteractFriendValueContainer::Add(const std::string& text) {
    // Once every line is used, further texts are dropped until Clear. An unbound container has an
    // empty itemList, so this test also stands in for an IsBound check.
    if (index < itemList.Count()) {
        itemList[index]->Refresh(text);
    }
    ++index;
}

// Hides the lines and sets the index back, so that the next Add writes to the first line again.
// The old texts stay in the hidden labels until they are overwritten.
void InteractFriendValueContainer::Clear() {
    for (const Ref<InteractFriendValueItem>& item : itemList) {
        item->SetVisable(false);
    }
    index = 0;
}

void InteractChatTabItem::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    nameLabel = Bind<Label>("NameLabel");
    chatLabel = Bind<Label>("ChatLabel");
}

void InteractChatTabItem::Refresh(const Ref<MSG::MsgTalkContent>& talk) {
    // A message may come without its sender. The name is then set to empty, since a reused row
    // would otherwise keep the name it had.
    nameLabel->SetText(talk->srcPlayerInfo ? talk->srcPlayerInfo->playerName : std::string());
    chatLabel->SetText(ChatTool::HandleChatLabel(*talk));
}

InteractChatInfoContainer::InteractChatInfoContainer(Handle<Node> node) : InteractPanel(std::move(node)) {
    if (!IsBound()) {
        return;
    }
    OnClick("ChatButton", [] { ChatUI::Instance().Show(eChatUITabType::eCUITT_Whipser); });
    table = MakeRef<UITableTemplate<std::string, InteractChatTabItem>>(Bind<Table>("ScrollView/Table"),
                                                                       BindNode("ScrollView/ContentWidget"));
}

void InteractChatInfoContainer::OnPreOpen() {
    if (!IsBound()) {
        return;
    }
    // Listens only while the window is open. OnPreClose removes this same method, so an open
    // without its close would leave the panel listening.
    ChatMgr::Instance().OnTalkWisperAction.Add(this, &InteractChatInfoContainer::onTalkWisper);
}

void InteractChatInfoContainer::OnPreClose() {
    ChatMgr::Instance().OnTalkWisperAction.Remove(this, &InteractChatInfoContainer::onTalkWisper);
}

void InteractChatInfoContainer::Refresh(std::uint64_t friendUserId) {
    if (!IsBound()) {
        return;
    }
    // Stored before the early return below, so that the first whisper with a friend who has none
    // yet still passes the test in onTalkWisper.
    userId = friendUserId;
    // With no whispers the rows shown stay.
    const ChatMgr::TalkList& talks = ChatMgr::Instance().GetWisperTalkContent(friendUserId);
    if (talks.empty()) {
        return;
    }
    List<std::string> ids;
    for (const Ref<MSG::MsgTalkContent>& talk : talks) {
        ids.push_back(talk->chatId);
    }
    // Rows are matched by chat id and reused. With rows a, b, c and whispers b, c, d, this removes
    // a; the loop below then refreshes b and c and adds d.
    table->DeleteNoInList(ids);
    for (const Ref<MSG::MsgTalkContent>& talk : talks) {
        table->GetOrAdd(talk->chatId)->Refresh(talk);
    }
    // Lays the rows out before scrolling, as rows may have been added or removed just above.
    table->RePositionNow();
    table->ScrollToStart();
}

void InteractChatInfoContainer::onTalkWisper(std::uint64_t partnerId) {
    // The event reports whispers with every partner; those of others must not replace the
    // conversation on show.
    if (partnerId == userId) {
        Refresh(partnerId);
    }
}

void InteractSystemInfoTabItem::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    nameLabel = Bind<Label>("NameLabel");
    chatLabel = Bind<Label>("ChatLabel");
}

void InteractSystemInfoTabItem::Refresh(const Ref<MSG::MsgTalkContent>& msg) {
    // Reused rows need the empty name here too when a message has no sender.
    nameLabel->SetText(msg->srcPlayerInfo ? msg->srcPlayerInfo->playerName : std::string());
    chatLabel->SetText(ChatTool::HandleChatLabel(*msg));
}

InteractSystemInfoContainer::InteractSystemInfoContainer(Handle<Node> node) : InteractPanel(std::move(node)) {
    if (!IsBound()) {
        return;
    }
    // Rows are made from the "ContentWidget" node as their template and keyed by a string, as in
    // the whisper table.
    table = MakeRef<UITableTemplate<std::string, InteractSystemInfoTabItem>>(
        Bind<Table>("ScrollView/Table"), BindNode("ScrollView/ContentWidget"));
}

}  // namespace wm
