#include "social/friends/interact_panels.h"

#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "net/server_time_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/activity/broadcast.pb.h"
#include "protocol/activity/chat.pb.h"
#include "social/broadcast/brocast_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_rows.h"
#include "social/chat/chat_tool.h"
#include "social/chat/chat_ui.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kDexSlots = 2;

}  // namespace

InteractPlayerInfoContainer::InteractPlayerInfoContainer(Handle<Node> node, Action<> onInvite)
    : UIView(std::move(node)), onInviteButtonAction(std::move(onInvite)) {
    inviteButton = OnClick("InviteButton", [this] { onInviteButtonAction(); })->GetNode();
    headSprite = Bind<Sprite>("HeadSprite");
    nameLabel = Bind<Label>("RoleNameLabel");
    lvLabel = Bind<Label>("RoleLvLabel");
}

void InteractPlayerInfoContainer::ShowPlayer(bool shown) {
    inviteButton->SetActive(!shown);
    headSprite->GetNode()->SetActive(shown);
    nameLabel->GetNode()->SetActive(shown);
    lvLabel->GetNode()->SetActive(shown);
}

void InteractPlayerInfoContainer::RefreshEmpty() {
    ShowPlayer(false);
}

void InteractPlayerInfoContainer::RefreshSelfInfo() {
    const PlayerMgr& player = PlayerMgr::Instance();
    ShowPlayer(true);
    CommonUITool::SetPlayerHeadSprite(headSprite, player.GetHeadImage());
    nameLabel->SetText(player.GetRoleName());
    lvLabel->SetText(Format("Lv.{0}", player.GetLevel()));
}

InteractPetInfoContainer::InteractPetInfoContainer(Handle<Node> node, Action<> onAddPet)
    : UIView(std::move(node)), onAddPetButtonAction(std::move(onAddPet)) {
    petSprite = Bind<Sprite>("PetButton/PetSprite");
    addPetButton = OnClick("AddPetButton", [this] { onAddPetButtonAction(); })->GetNode();
    petButton = OnClick("PetButton", [this] {
                    if (petCfgId != 0) {
                        onAddPetButtonAction();
                    }
                })->GetNode();
}

void InteractPetInfoContainer::Refresh(bool isEmpty, bool showAddButton, std::uint32_t species) {
    const bool empty = isEmpty || species == 0;
    petCfgId = empty ? 0 : species;
    addPetButton->SetActive(empty && showAddButton);
    ShowIfPresent("HintLabel", empty && showAddButton);
    petButton->SetActive(!empty);
    if (!empty) {
        CommonUITool::SetPetSprite(petSprite, species);
    }
}

InteractOpetionInfoContainer::InteractOpetionInfoContainer(Handle<Node> node, Action<> onEncourage)
    : UIView(std::move(node)), onEncourageButtonAction(std::move(onEncourage)) {
    leftTimeLabel = Bind<Label>("EncourageButton/LeftTimeLabel");
    leftTimeLabel->GetNode()->SetActive(false);
    // The countdown doubles as the lock.
    OnClick("EncourageButton", [this] {
        if (!leftTimeLabel->GetNode()->ActiveSelf()) {
            onEncourageButtonAction();
        }
    });
}

void InteractOpetionInfoContainer::OnPreOpen() {
    TimeMgr::Instance().RegisterTimeModule(this);
}

void InteractOpetionInfoContainer::OnPreClose() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

std::uint32_t InteractOpetionInfoContainer::getLeftTime() const {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    return leftEndTime > now ? leftEndTime - now : 0;
}

void InteractOpetionInfoContainer::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    const std::uint32_t left = getLeftTime();
    leftTimeLabel->GetNode()->SetActive(left > 0);
    if (left > 0) {
        leftTimeLabel->SetText(
            Format("{0:D2}:{1:D2}", left / kSecondsPerMinute % kSecondsPerMinute, left % kSecondsPerMinute));
    }
}

InteractPetDexInfoContainer::InteractPetDexInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int slot = 1; slot <= kDexSlots; ++slot) {
        dexSprites.push_back(Bind<Sprite>(Format("PetDexSprite{0}", slot)));
    }
    OnPreOpen();
}

void InteractPetDexInfoContainer::OnPreOpen() {
    for (const Handle<Sprite>& sprite : dexSprites) {
        sprite->GetNode()->SetActive(false);
    }
}

void InteractPetDexInfoContainer::SetPetDexInfo(int slot, std::uint32_t petCfgId) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId));
    if (!species) {
        return;
    }
    PetTool::SetPetDexIcon(dexSprites[slot - 1], species);
    dexSprites[slot - 1]->GetNode()->SetActive(true);
}

void InteractChatTabItem::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    nameLabel = Bind<Label>("NameLabel");
    chatLabel = Bind<Label>("ChatLabel");
}

void InteractChatTabItem::Refresh(const Ref<MSG::MsgTalkContent>& talk) {
    nameLabel->SetText(talk->srcPlayerInfo ? talk->srcPlayerInfo->playerName : std::string());
    chatLabel->SetText(ChatTool::HandleChatLabel(*talk));
}

InteractChatInfoContainer::InteractChatInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    OnClick("ChatButton", [] { ChatUI::Instance().Show(eChatUITabType::eCUITT_Whipser); });
    table = MakeRef<UITableTemplate<std::string, InteractChatTabItem>>(Bind<Table>("ScrollView/Table"),
                                                                       BindNode("ScrollView/ContentWidget"));
}

void InteractChatInfoContainer::OnPreOpen() {
    ChatMgr::Instance().OnTalkWisperAction.Add(this, &InteractChatInfoContainer::onTalkWisper);
}

void InteractChatInfoContainer::OnPreClose() {
    ChatMgr::Instance().OnTalkWisperAction.Remove(this, &InteractChatInfoContainer::onTalkWisper);
}

void InteractChatInfoContainer::Refresh(std::uint64_t friendUserId) {
    userId = friendUserId;
    // A partner without whispers must not show the last partner's.
    const ChatMgr::TalkList& talks = ChatMgr::Instance().GetWisperTalkContent(friendUserId);
    List<std::string> ids;
    for (const Ref<MSG::MsgTalkContent>& talk : talks) {
        ids.push_back(talk->chatId);
    }
    table->DeleteNoInList(ids);
    for (const Ref<MSG::MsgTalkContent>& talk : talks) {
        table->GetOrAdd(talk->chatId)->Refresh(talk);
    }
    table->RePositionNow();
    ShowIfPresent("EmptyLabel", talks.empty());
}

void InteractChatInfoContainer::onTalkWisper(std::uint64_t partnerId) {
    if (partnerId == userId) {
        Refresh(partnerId);
    }
}

void InteractSystemInfoTabItem::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    chatLabel = Bind<Label>("ChatLabel");
}

void InteractSystemInfoTabItem::Refresh(const Ref<MSG::MsgBrocastInfo>& info) {
    chatLabel->SetText(info->brocastInfo);
    SetName(SystemRowName(info->timeStamp));
}

InteractSystemInfoContainer::InteractSystemInfoContainer(Handle<Node> node) : UIView(std::move(node)) {
    table = MakeRef<UITableTemplate<std::string, InteractSystemInfoTabItem>>(
        Bind<Table>("ScrollView/Table"), BindNode("ScrollView/ContentWidget"));
}

void InteractSystemInfoContainer::OnPreOpen() {
    Refresh();
    BrocastMgr::Instance().OnBrocastInfoUpdateAction.Add(this, &InteractSystemInfoContainer::Refresh);
}

void InteractSystemInfoContainer::onPreClose() {
    BrocastMgr::Instance().OnBrocastInfoUpdateAction.Remove(this, &InteractSystemInfoContainer::Refresh);
}

void InteractSystemInfoContainer::Refresh() {
    const BrocastMgr::BrocastList broadcasts = BrocastMgr::Instance().GetBrocastInfoList();
    List<std::string> ids;
    for (const Ref<MSG::MsgBrocastInfo>& info : broadcasts) {
        ids.push_back(info->brocastId);
    }
    table->DeleteNoInList(ids);
    for (const Ref<MSG::MsgBrocastInfo>& info : broadcasts) {
        table->GetOrAdd(info->brocastId)->Refresh(info);
    }
    table->RePositionNow();
    ShowIfPresent("EmptyLabel", broadcasts.empty());
}

}  // namespace wm
