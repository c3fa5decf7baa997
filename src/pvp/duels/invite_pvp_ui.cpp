/*
 * Shows a fight button for the latest duel invitation and a yes/no box to answer it. InvitePvpUI
 * listens to the events of InvitePvpMgr and holds the last notice; a press on the button passes
 * its text and ids to AcceptPvpBoxUI. The box sends the answer through the manager, and the reply
 * comes back to InvitePvpUI as an event that hides the button.
 */
#include "pvp/duels/invite_pvp_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/text/markup.h"
#include "protocol/battle/invite_pvp.pb.h"
#include "pvp/duels/invite_pvp_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_label_on_click.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {

WM_WINDOW(InvitePvpUI);
WM_WINDOW(AcceptPvpBoxUI);

void InvitePvpUI::Init() {
    TBaseUI::Init();
    // Subscribed in Init and not on opening, because an invitation has to be heard while the
    // window is closed.
    InvitePvpMgr& duels = InvitePvpMgr::Instance();
    duels.OnInviteResAction.Add(this, &InvitePvpUI::OnInviteRes);
    duels.OnInviteNotifyAction.Add(this, &InvitePvpUI::OnInviteNotify);
    duels.OnCancelResAction.Add(this, &InvitePvpUI::OnCancelRes);
    duels.OnAcceptResAction.Add(this, &InvitePvpUI::OnAcceptRes);
    duels.OnRefuseNotifyAction.Add(this, &InvitePvpUI::OnRefuseNotify);
}

void InvitePvpUI::Release() {
    TBaseUI::Release();
    InvitePvpMgr& duels = InvitePvpMgr::Instance();
    duels.OnInviteResAction.RemoveAll(this);
    duels.OnInviteNotifyAction.RemoveAll(this);
    duels.OnCancelResAction.RemoveAll(this);
    duels.OnAcceptResAction.RemoveAll(this);
    duels.OnRefuseNotifyAction.RemoveAll(this);
}

void InvitePvpUI::OnInitUICtrl() {
    fightButton = BindNode("FightButton");
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, "FightButton", [this] { OnFight(); });
}

void InvitePvpUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // From here on IsHavePvp is false and OnFight does nothing until another notice arrives.
    pvpNotifyMsg = nullptr;
}

void InvitePvpUI::ShowFightButton(bool shown) {
    // Replies can arrive before the controls are bound, for example a refusal when no invitation
    // has yet loaded the window.
    if (fightButton) {
        fightButton->SetActive(shown);
    }
}

void InvitePvpUI::OnInviteRes(Ref<MSG::MsgInvitePvpInviteRes> reply) {
    // Shown for every code, 0 included, whereas OnAcceptRes gives a hint only for errors.
    HintsUI::Instance().ShowString(MsgCfgTool::GetErrorText("InvitePvpUI_InviteCode_", reply->errorCode));
}

// The HUD shows the window with the others while an invitation is held; one arriving now joins a HUD in view.
void InvitePvpUI::OnInviteNotify(Ref<MSG::MsgInvitePvpNotify> notice) {
    pvpNotifyMsg = notice;
    // Has to come before ShowFightButton, which does nothing while the button is unbound.
    CheckLoadResource();
    ShowFightButton(true);
    if (MainSceneUIMgr::Instance().IsMainSceneUIVisible()) {
        SetVisible(true);
    }
}

// A withdrawal is not heard here: the button stays, and the manager sends no answer to it.
void InvitePvpUI::OnCancelRes(Ref<MSG::MsgInviteCancelRes> reply) {
    if (pvpNotifyMsg && pvpNotifyMsg->pvpId == reply->pvpId) {
        ShowFightButton(false);
    }
}

void InvitePvpUI::OnAcceptRes(Ref<MSG::MsgInvitePvpAcceptRes> reply) {
    if (reply->errorCode != 0) {
        HintsUI::Instance().ShowString(MsgCfgTool::GetErrorText("InvitePvpUI_Accept_", reply->errorCode));
    }
    // Reached after an error as well, so a failed answer also takes the button away.
    HideButtonIfHeldOrNone(reply->pvpId);
}

void InvitePvpUI::OnRefuseNotify(Ref<MSG::MsgInvitePvpRefuseNotify> notice) {
    HintsUI::Instance().ShowString(
        MsgCfgTool::GetMsgCfgFormat("InvitePvpUI_Refuse", Markup::Escape(notice->refusePlayerName)));
    HideButtonIfHeldOrNone(notice->pvpId);
}

void InvitePvpUI::HideButtonIfHeldOrNone(std::uint32_t pvpId) {
    // With invitation 7 held, a message about 5 leaves the button alone and one about 7 hides it.
    // With none held, any id hides it.
    if (!pvpNotifyMsg || pvpNotifyMsg->pvpId == pvpId) {
        ShowFightButton(false);
    }
}

// Only opens the box; nothing is sent to the server until the player answers there.
void InvitePvpUI::OnFight() {
    if (!pvpNotifyMsg) {
        return;
    }
    // Another player chose the name, and the box's text follows links.
    const std::string content =
        MsgCfgTool::GetMsgCfgFormat("InvitePvpUI_InvitePVP", Markup::Escape(pvpNotifyMsg->invitePlayerName));
    AcceptPvpBoxUI::Instance().ShowMsgBoxUI(content, pvpNotifyMsg->pvpId, pvpNotifyMsg->invitePlayerId);
}

void AcceptPvpBoxUI::OnInitUICtrl() {
    contentLabel = Bind<Label>("ContentLabel");
    const Handle<UILabelOnClick> links = contentLabel->GetNode()->GetOrAdd<UILabelOnClick>();
    // The clicked text is ignored: whichever link is hit, the request is for the inviter stored by
    // ShowMsgBoxUI.
    links->OnClickedTextAction = [this](const std::string&) {
        if (invitePlayerId != 0) {
            ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(invitePlayerId, eProxyPlayerType::Normal);
        }
    };
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    // The flag is what Answer receives as refuse, so it is false for yes and true for no. Each
    // callback captures its own copy, since the pair is gone when the loop ends.
    for (const auto& [path, refuse] : {std::pair{"YesButton", false}, std::pair{"NoButton", true}}) {
        BindNode(path)->SetActive(true);
        tool.SetButtonEvent_MsgCallbackResumeNormal(
            parentGO, path, [this, refuse] { Answer(refuse); }, MSG_INVITEPVP_ACCEPT_RES);
    }
    Clear();
}

void AcceptPvpBoxUI::OnPreClose() {
    TBaseUI::OnPreClose();
    Clear();
}

void AcceptPvpBoxUI::ShowMsgBoxUI(const std::string& content, std::uint32_t id, std::uint64_t inviter) {
    CheckLoadResource();
    // Has to run before the new ids are stored, as it sets both to 0.
    Clear();
    pvpId = id;
    invitePlayerId = inviter;
    contentLabel->SetText(content);
    SetVisible(true);
}

void AcceptPvpBoxUI::Clear() {
    pvpId = 0;
    invitePlayerId = 0;
    // The ids can be reset even while the label is not bound.
    if (contentLabel) {
        contentLabel->SetText({});
    }
}

void AcceptPvpBoxUI::Answer(bool refuse) {
    // Zero marks a box that holds no invitation, the state Clear leaves behind.
    if (pvpId == 0) {
        return;
    }
    // Sent before the box is hidden, because OnPreClose clears pvpId.
    InvitePvpMgr::Instance().AcceptPvp(pvpId, refuse);
    SetVisible(false);
}

}  // namespace wm
