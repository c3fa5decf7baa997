/*
 * Runs two windows about another player: a small panel for the player object selected in the
 * world, and a full card built from the server's answer about him. The panel opens when
 * ProxyPlayerMgr reports a selection and closes when that object leaves the scene; its info button
 * asks for the details. The answer arrives through OnProxyPlayerInfoResAction, which fills and
 * opens the card, whether or not the panel asked for it. The panel's buttons work from
 * proxyPlayerObject and the card's from the kept reply msgRes; either can be null, so the handlers
 * check before use.
 */
#include "social/player/proxy_player_windows.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/world/player_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "pvp/duels/invite_pvp_mgr.h"
#include "quests/functions/function_token_mgr.h"
#include "social/chat/chat_ui.h"
#include "social/friends/friend_mgr.h"
#include "social/player/player_info_container.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/proxy_player_mgr.h"
#include "world/players/proxy_player_object.h"

namespace wm {
namespace {

using enum eProxyPlayerButtonType;

constexpr std::uint32_t kFriendRequest = 0;
constexpr std::uint32_t kToBlackList = eFT_BlackList;
constexpr const char* kButtons = "RightContainer/ButtonContainer/";

// The player is asked for by name, not by id. The message carries a list, which gets a single
// entry here; the panel and the card both send through this.
void SendFriendRequest(const std::string& name) {
    MSG::MsgFriendRequestReq request;
    const auto asked = MakeRef<MSG::MsgFriendRequestBaseInfo>();
    asked->requestName = name;
    asked->type = kFriendRequest;
    request.requestInfo.push_back(asked);
    NetMgr::Instance().SendMsg(MSG_FRIEND_REQUEST_REQ, request);
}

}  // namespace

WM_WINDOW(ProxyPlayerHeadUI);
WM_WINDOW(ProxyPlayerNewInfoUI);

void ProxyPlayerHeadUI::Init() {
    TBaseUI::Init();
    // Subscribed here rather than at opening, because the selection itself is what opens the
    // panel.
    ProxyPlayerMgr::Instance().OnProxyPlayerSelectedAction.Add(
        this, &ProxyPlayerHeadUI::OnProxyPlayerSelectedAction);
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ProxyPlayerHeadUI::OnRemoveObjectAction);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(
        this, &ProxyPlayerHeadUI::OnSystemFunctionUpdateAction);
}

// The subscriptions made in Init are tied to this window, so each needs its RemoveAll here, or a
// later event would still call into a released window.
void ProxyPlayerHeadUI::Release() {
    TBaseUI::Release();
    ProxyPlayerMgr::Instance().OnProxyPlayerSelectedAction.RemoveAll(this);
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
}

void ProxyPlayerHeadUI::OnInitUICtrl() {
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    ppButtonDict.Set(ePPBT_ShowInfo,
                     tool.SetButtonEvent(parentGO, "ExpandContainer/InfoButton", [this] { ShowInfo(); }));
    ppButtonDict.Set(ePPBT_AddFriend,
                     tool.SetButtonEvent(parentGO, "ExpandContainer/FriendButton", [this] { AddFriend(); }));
    ppButtonDict.Set(ePPBT_Fight,
                     tool.SetButtonEvent(parentGO, "ExpandContainer/FightButton", [this] { Fight(); }));
    CloseOnClick("BgContainer/BlurButton");
    // Has to come after the three Set calls: the layout reads the buttons from ppButtonDict and
    // returns early while that is empty.
    OnSystemFunctionUpdateAction();
}

void ProxyPlayerHeadUI::OnProxyPlayerSelectedAction(Ref<ProxyPlayerObject> player) {
    proxyPlayerObject = std::move(player);
    SetVisible(true);
}

void ProxyPlayerHeadUI::OnRemoveObjectAction(Ref<SceneObject> object) {
    // Compared by pointer, so the removal of some other object leaves the panel open.
    if (proxyPlayerObject && object.Get() == proxyPlayerObject.Get()) {
        proxyPlayerObject = nullptr;
        SetVisible(false);
    }
}

// The open ones stand left to right; the info button keeps its place.
void ProxyPlayerHeadUI::OnSystemFunctionUpdateAction() {
    // The update can arrive before OnInitUICtrl has filled the dictionary, and At below needs both
    // buttons to be in it.
    if (ppButtonDict.Count() == 0) {
        return;
    }
    const FunctionTokenMgr& functions = FunctionTokenMgr::Instance();
    int shown = 0;
    for (const auto& [type, function] : {std::pair{ePPBT_AddFriend, eFunctionTokenType::eFTT_Friend},
                                         std::pair{ePPBT_Fight, eFunctionTokenType::eFTT_InvitePvp}}) {
        const Handle<Node> button = ppButtonDict.At(type)->GetNode();
        const bool open = functions.IsOpenSysFunc(function);
        button->SetActive(open);
        if (open) {
            // The position counts open buttons only, so a closed one leaves no gap. With both
            // open, friend stands at 0 * 150 - 200 = -200 and fight at 1 * 150 - 200 = -50; with
            // friend closed, fight moves to -200.
            button->SetLocalPosition(Vec3(static_cast<float>(shown) * kButtonStep + kFirstButtonX, 0, 0));
            ++shown;
        }
    }
}

void ProxyPlayerHeadUI::ShowInfo() {
    if (proxyPlayerObject) {
        ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(proxyPlayerObject->GetDBID(), eProxyPlayerType::Normal);
    }
}

void ProxyPlayerHeadUI::AddFriend() {
    // The request needs the name, which is held in the player's info and not in the object, so
    // both are checked.
    if (proxyPlayerObject && proxyPlayerObject->GetProxyPlayerInfo()) {
        SendFriendRequest(proxyPlayerObject->GetProxyPlayerInfo()->name);
    }
}

void ProxyPlayerHeadUI::Fight() {
    if (proxyPlayerObject) {
        InvitePvpMgr::Instance().InvitePlayer(proxyPlayerObject->GetDBID());
    }
}

void ProxyPlayerNewInfoUI::Init() {
    TBaseUI::Init();
    ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Add(
        this, &ProxyPlayerNewInfoUI::OnProxyPlayerInfoResAction);
}

void ProxyPlayerNewInfoUI::Release() {
    TBaseUI::Release();
    ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.RemoveAll(this);
}

void ProxyPlayerNewInfoUI::OnInitUICtrl() {
    playerInfoContainer = std::make_unique<PlayerInfoContainer>(parentGO);
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    const std::string buttons = kButtons;
    // These three buttons are bound together with the id of the message that answers their
    // request; private chat below waits for no answer and takes the plain binding.
    tool.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, buttons + "AddFriendButton", [this] { AddFriend(); }, MSG_FRIEND_REQUEST_RES);
    deleteFriendBtn = tool.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, buttons + "AddBlackListButton", [this] { AddBlackList(); }, MSG_FRIEND_DELETE_RES);
    tool.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, buttons + "FightButton", [this] { Fight(); }, MSG_INVITEPVP_INVITE_RES);
    tool.SetButtonEvent(parentGO, buttons + "PrivateChatButton", [this] { PrivateChat(); });
}

void ProxyPlayerNewInfoUI::OnProxyPlayerInfoResAction(Ref<MSG::MsgProxyPlayerInfoRes> reply) {
    const auto kind = static_cast<eProxyPlayerType>(reply ? reply->reqType : 0);
    // Replies of other kinds leave the card as it is, open or closed.
    if (kind != eProxyPlayerType::Normal && kind != eProxyPlayerType::CrossServer) {
        return;
    }
    // The button and container used below are made in OnInitUICtrl, so the reply is dropped when
    // the window's resources are not there.
    if (!CheckLoadResource()) {
        return;
    }
    // Set before IsFriend is asked, since that reads the player's id from msgRes. The button is
    // greyed for a stranger because AddBlackList acts on friends alone.
    msgRes = reply;
    if (const Handle<Sprite> sprite = deleteFriendBtn->GetNode()->Get<Sprite>()) {
        sprite->SetGrey(!IsFriend());
    }
    // A reply can come while the card still shows another player, so the old content is cleared
    // before the new one is filled in.
    playerInfoContainer->Clear();
    playerInfoContainer->OnPreOpen();
    playerInfoContainer->Refresh(*msgRes);
    SetVisible(true);
}

void ProxyPlayerNewInfoUI::OnPreClose() {
    TBaseUI::OnPreClose();
    playerInfoContainer->OnPreClose();
    // With the reply gone, IsFriend is false and the button handlers send nothing until the next
    // reply.
    msgRes = nullptr;
    playerInfoContainer->Clear();
}

bool ProxyPlayerNewInfoUI::IsFriend() const {
    return msgRes && FriendMgr::Instance().IsHaveFriend(eFT_Friend, msgRes->playerId);
}

void ProxyPlayerNewInfoUI::AddFriend() {
    if (!msgRes) {
        return;
    }
    HintsUI& hints = HintsUI::Instance();
    // The full list is tested first, so a player whose list is full gets that hint even for
    // someone who is already his friend.
    if (FriendMgr::Instance().GetAllFriendInfo(eFT_Friend).Count() >=
        static_cast<int>(eFCD_Max_Friend_Number)) {
        hints.ShowByMsgId("FriendUI_FriendFull");
    } else if (IsFriend()) {
        hints.ShowByMsgId("FriendUI_HaveFriend");
    } else {
        SendFriendRequest(msgRes->name);
        hints.ShowByMsgId("ProxyPlayerInfoUI_AddFriend");
    }
}

void ProxyPlayerNewInfoUI::AddBlackList() {
    // IsFriend is also false without a reply, so this check covers the msgRes reads below.
    if (!IsFriend()) {
        return;
    }
    // Blacklisting goes out as a friend deletion whose style carries the blacklist type.
    MSG::MsgFriendDeleteReq request;
    request.friendId = msgRes->playerId;
    request.style = kToBlackList;
    NetMgr::Instance().SendMsg(MSG_FRIEND_DELETE_REQ, request);
    HintsUI::Instance().ShowByMsgId("ProxyPlayerInfoUI_AddBlackList");
}

void ProxyPlayerNewInfoUI::Fight() {
    if (msgRes) {
        InvitePvpMgr::Instance().InvitePlayer(msgRes->playerId);
    }
}

void ProxyPlayerNewInfoUI::PrivateChat() {
    if (!IsFriend()) {
        HintsUI::Instance().ShowByMsgId("ChatUI_FriendCanWisper");
        return;
    }
    // The chat gets the reply before the card is hidden, since OnPreClose drops msgRes.
    ChatUI::Instance().ChatWithPlayer(*msgRes);
    SetVisible(false);
}

}  // namespace wm
