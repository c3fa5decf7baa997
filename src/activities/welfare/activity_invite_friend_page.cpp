#include "activities/welfare/activity_invite_friend_page.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/welfare/invite_reward_config.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "activities/window/write_invte_code_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/platform/clipboard.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/invite_reward.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eInviteRewardType;

constexpr int kRewardIcons = 3;
constexpr std::uint32_t kClaimableBase = 1000;
constexpr std::uint32_t kAheadBase = 2000;
constexpr std::uint32_t kTakenBase = 3000;

bool IsKnownType(eInviteRewardType type) {
    return type == eIRT_Number || type == eIRT_Level || type == eIRT_PayDiamond;
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityInviteFriendUIModule, 5, eActivityType::eATT_InviteFriend, "InviteFriendContainer");

bool ActivityInviteFriendWidget::IsCanGetRwd(const Ref<InviteRewardConfig>& row) {
    return InviteRewardMgr::Instance().IsCanGetRwd(row);
}

void ActivityInviteFriendWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    titleLabel = Bind<Label>("TitleLabel");
    rwdWidgetList.clear();
    for (int index = 1; index <= kRewardIcons; ++index) {
        rwdWidgetList.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemButton{0}", index))));
    }
    getRwdButton = BindNode("ButtonContainer/GetButton");
    getRwdSprite = BindNode("ButtonContainer/GetRwdSprite");
    noFinishLabel = Bind<Label>("ButtonContainer/NoFinishedLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ButtonContainer/GetButton", {this, &ActivityInviteFriendWidget::OnGetClick},
        MSG_INVITE_REWARD_GET_REWARD_RES);
}

void ActivityInviteFriendWidget::Refresh(std::uint32_t rowId) {
    inviteRwdCfg = InviteRewardConfigMgr::Instance().GetConfig(rowId);
    if (!inviteRwdCfg) {
        return;
    }
    const InviteRewardConfig& row = *inviteRwdCfg;
    const std::string key = Format("ActivityUI_InviteFriend_Title{0}", static_cast<std::uint32_t>(row.Type));
    if (row.Type == eIRT_Number) {
        titleLabel->SetText(MsgCfgTool::GetMsgCfgFormat(key, row.PlayerNumber));
    } else if (IsKnownType(row.Type)) {
        titleLabel->SetText(MsgCfgTool::GetMsgCfgFormat(key, row.PlayerNumber, row.Param));
    }
    RewardTool::SetRwdItemWidgetList(rwdWidgetList, row.rwdCfgMgr.GetRewardItemList());
    getRwdButton->SetActive(false);
    noFinishLabel->GetNode()->SetActive(false);
    getRwdSprite->SetActive(false);
    const InviteRewardMgr& invites = InviteRewardMgr::Instance();
    if (invites.IsGetRwd(row.ID)) {
        SetName(std::to_string(row.ID + kTakenBase));
        getRwdSprite->SetActive(true);
    } else if (IsCanGetRwd(inviteRwdCfg)) {
        SetName(std::to_string(row.ID + kClaimableBase));
        getRwdButton->SetActive(true);
    } else {
        SetName(std::to_string(row.ID + kAheadBase));
        noFinishLabel->GetNode()->SetActive(true);
        if (IsKnownType(row.Type)) {
            noFinishLabel->SetText(Format("{0}/{1}", invites.GetReachedNumber(row), row.PlayerNumber));
        }
    }
}

void ActivityInviteFriendWidget::OnGetClick() {
    if (inviteRwdCfg && !InviteRewardMgr::Instance().IsGetRwd(inviteRwdCfg->ID) &&
        IsCanGetRwd(inviteRwdCfg)) {
        InviteRewardMgr::Instance().GetRewardReq(inviteRwdCfg->ID);
    }
}

ActivityInviteFriendUIModule::ActivityInviteFriendUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATT_InviteFriend) {
    playerInviteCodeLabel = Bind<Label>("CopyContainer/InviteCodeContainer/CodeLabel");
    inviteWidgetGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityInviteFriendWidget>>(
        Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/InviteFriendWidget"));
    listHome = ListHome(Bind<ScrollView>("ScrollView"));
    OnClick("WriteCodeButton", &ActivityInviteFriendUIModule::OnWriteCodeClick);
    OnClick("CopyContainer/CopyButton", &ActivityInviteFriendUIModule::OnCopyClick);
}

void ActivityInviteFriendUIModule::OnWriteCodeClick() {
    if (InviteRewardMgr::Instance().BeInvitedUserId() != 0) {
        HintsUI::Instance().ShowByMsgId("WriteInvteCodeUI_HaveInvited");
        return;
    }
    WriteInvteCodeUI::Instance().SetVisible(true);
}

void ActivityInviteFriendUIModule::OnCopyClick() {
    Clipboard::SetText(MsgCfgTool::GetMsgCfgFormat("InviteFriendUI_CopyContent",
                                                   InviteRewardMgr::Instance().GetPlayerInviteCode()));
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok,
                                          MsgCfgTool::GetMsgByMsgId("InviteFriendUI_CopySuccess"));
}

bool ActivityInviteFriendUIModule::IsHaveRedPoint() const {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(ActivityType()));
    if (!info || !info->isOpen) {
        return false;
    }
    const InviteRewardMgr& invites = InviteRewardMgr::Instance();
    for (const auto& [id, row] : InviteRewardConfigMgr::Instance().config) {
        if (invites.IsCanGetRwd(row) && !invites.IsGetRwd(row->ID)) {
            return true;
        }
    }
    return false;
}

void ActivityInviteFriendUIModule::Refresh() {
    IActivityUIModule::Refresh();
    playerInviteCodeLabel->SetText(InviteRewardMgr::Instance().GetPlayerInviteCode());
    for (const auto& [id, row] : InviteRewardConfigMgr::Instance().config) {
        inviteWidgetGrid->GetOrAdd(id)->Refresh(id);
    }
    inviteWidgetGrid->RePositionNow();
}

void ActivityInviteFriendUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    InviteRewardMgr& invites = InviteRewardMgr::Instance();
    invites.OnInfoUpdateAction.Add(this, &ActivityInviteFriendUIModule::Refresh);
    invites.OnGetRewardAction.Add(this, &ActivityInviteFriendUIModule::OnGetReward);
    invites.OnInviterListAction.Add(this, &ActivityInviteFriendUIModule::Refresh);
    Refresh();
    listHome.SpringBack();
}

void ActivityInviteFriendUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    InviteRewardMgr& invites = InviteRewardMgr::Instance();
    invites.OnInfoUpdateAction.RemoveAll(this);
    invites.OnGetRewardAction.RemoveAll(this);
    invites.OnInviterListAction.RemoveAll(this);
}

void ActivityInviteFriendUIModule::OnGetReward(std::uint32_t rowId) {
    Refresh();
    if (const Ref<InviteRewardConfig> row = InviteRewardConfigMgr::Instance().GetConfig(rowId)) {
        RewardFlyUI::Instance().ShowRewardItemList(row->rwdCfgMgr.GetRewardItemList());
    }
}

}  // namespace wm
