#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgInviteCancelRes;
struct MsgInviteCancelSync;
struct MsgInvitePvpAcceptRes;
struct MsgInvitePvpInviteRes;
struct MsgInvitePvpNotify;
struct MsgInvitePvpRefuseNotify;
}  // namespace MSG

namespace wm {

class Label;

/// The HUD's fight button for the latest invitation to a duel, and the hints of the answers.
class InvitePvpUI : public TBaseUI<InvitePvpUI> {
public:
    void Init() override;
    void Release() override;

    bool IsHavePvp() const { return static_cast<bool>(pvpNotifyMsg); }

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void OnInviteRes(Ref<MSG::MsgInvitePvpInviteRes> reply);
    void OnInviteNotify(Ref<MSG::MsgInvitePvpNotify> notice);
    void OnCancelRes(Ref<MSG::MsgInviteCancelRes> reply);
    void OnAcceptRes(Ref<MSG::MsgInvitePvpAcceptRes> reply);
    void OnRefuseNotify(Ref<MSG::MsgInvitePvpRefuseNotify> notice);
    void OnFight();
    /// The held invitation is kept until the window closes; only its button goes.
    void HideButtonIfHeldOrNone(std::uint32_t pvpId);
    void ShowFightButton(bool shown);

    Handle<Node> fightButton;
    Ref<MSG::MsgInvitePvpNotify> pvpNotifyMsg;
};

/// Yes or no to one received invitation.
class AcceptPvpBoxUI : public TBaseUI<AcceptPvpBoxUI> {
public:
    void ShowMsgBoxUI(const std::string& content, std::uint32_t pvpId, std::uint64_t invitePlayerId);
    void Clear();

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void Answer(bool refuse);

    Handle<Label> contentLabel;
    std::uint32_t pvpId = 0;
    std::uint64_t invitePlayerId = 0;
};

}  // namespace wm
