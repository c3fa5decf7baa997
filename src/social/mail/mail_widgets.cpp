#include "social/mail/mail_widgets.h"

#include <string>

#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "items/rewards/reward_cells.h"
#include "net/net_mgr.h"
#include "protocol/activity/mail.pb.h"
#include "social/mail/mail_mgr.h"
#include "social/row_wake.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Row names sort alphabetically; eleven digits of this minus the send time put the newest first.
constexpr std::int64_t kNewestFirstBase = 99999999999;
constexpr Vec3 kAttachmentsStart{125, -30, 0};
constexpr float kAttachmentsSpring = 8;

void SendIds(MsgTypes type, const std::string& mailId) {
    if (type == MSG_MAIL_GET_THINGS_REQ) {
        MSG::MailGetThingsReq request;
        request.mailid.push_back(mailId);
        NetMgr::Instance().SendMsg(type, request);
        return;
    }
    MSG::MailDeleteReq request;
    request.mailid.push_back(mailId);
    NetMgr::Instance().SendMsg(type, request);
}

}  // namespace

void MailItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    BindControls();
    // The node may have shown another mail; what it shows is where the row starts from.
    leftTimeShown = leftDayLabel ? leftDayLabel->Text() : std::string();
    selectedShown = selectedSprite && selectedSprite->ActiveSelf();
    parentGO->GetOrAdd<RowWake>()->onWake = {this, &MailItemWidget::ShowHeldMail};
}

void MailItemWidget::BindControls() {
    newMarkSprite = BindNode("NewMarkSprite");
    senderLabel = Bind<Label>("TypeLabel");
    titleLabel = Bind<Label>("TitleLabel");
    hadRwdSprite = BindNode("GiftSprite");
    leftDayLabel = Bind<Label>("LeftLabel");
    selectedSprite = BindNode("SelectedSprite");
    redPointSprite = BindNode("RedSprite");
    hadGetThingSprite = BindNode("HadGetThingSprite");
    OnClick("MailButton", [this] {
        if (mailInfo) {
            SetSelected(true);
            OnMailClickAction(mailInfo);
        }
    });
}

void MailItemWidget::Clear() {
    IGridItemValue::Clear();
    newMarkSprite->SetActive(false);
    hadRwdSprite->SetActive(false);
    hadGetThingSprite->SetActive(false);
    senderLabel->SetText({});
    titleLabel->SetText({});
    ShowLeftTimeText({});
    mailInfo = nullptr;
    shown.reset();
}

// A row beyond the view's reach shows nothing, and a thousand of them need not make their texts at each open:
// such a row takes its mail's look as it wakes. Its name, by which the grid places it, follows at once.
void MailItemWidget::Refresh(const Ref<MailMsgInfo>& mail) {
    IGridItemValue::Clear();
    mailInfo = mail;
    if (!parentGO->IsDormant()) {
        ShowMail(*mail);
        return;
    }
    NameBySendTime(mail->mailInfo->sendtime);
}

void MailItemWidget::ShowHeldMail() {
    if (mailInfo && !parentGO->IsDormant()) {
        ShowMail(*mailInfo);
    }
}

// What a blank and a fill would leave, with each mark and line set once: a mark switched off and on again
// walks its subtree twice, on every row at each open.
void MailItemWidget::ShowMail(const MailMsgInfo& mail) {
    const MSG::MailInfo& info = *mail.mailInfo;
    // A reopened mailbox refreshes every row, and most show again what they showed; a mail's attachments
    // stay with its record, and only the time left moves.
    if (shown && shown->Shows(mail)) {
        ShowLeftTime(mail);
        return;
    }
    shown = Shown{.mail = &mail, .info = &info, .isReaded = info.isReaded, .isGetThing = info.isGetThing};
    senderLabel->SetText(MsgCfgTool::GetMsgCfgFormat("MailUI_TypeName", info.title));
    titleLabel->SetText(info.title);
    const bool hasThing = mail.IsHaveThing();
    const bool taken = hasThing && info.isGetThing;
    newMarkSprite->SetActive(!info.isReaded && !taken);
    hadRwdSprite->SetActive(hasThing);
    hadGetThingSprite->SetActive(taken);
    ShowLeftTime(mail);
    NameBySendTime(info.sendtime);
    redPointSprite->SetActive(mail.IsRedPoint());
}

void MailItemWidget::NameBySendTime(std::uint32_t sendTime) {
    if (namedSendTime != sendTime) {
        SetName(std::to_string(kNewestFirstBase - static_cast<std::int64_t>(sendTime)));
        namedSendTime = sendTime;
    }
}

// Its title is not compared: a cold text of each of a thousand rows at every open.
bool MailItemWidget::Shown::Shows(const MailMsgInfo& now) const {
    const MSG::MailInfo& record = *now.mailInfo;
    return mail == &now && info == &record && isReaded == record.isReaded && isGetThing == record.isGetThing;
}

void MailItemWidget::SetSelected(bool selected) {
    if (selected && mailInfo && !mailInfo->mailInfo->isReaded) {
        MailMgr::Instance().ReadMailReq({mailInfo->mailInfo->mailid});
    }
    if (selected != selectedShown) {
        selectedSprite->SetActive(selected);
        selectedShown = selected;
    }
}

// A text of whole days stays all day: a thousand rows need not make it again at every open.
void MailItemWidget::ShowLeftTime(const MailMsgInfo& mail) {
    const std::uint32_t left = mail.GetLeftSeconds();
    const std::uint32_t days = MailMsgInfo::LeftDays(left);
    if (days == 0 || days != leftDaysShown) {
        ShowLeftTimeText(MailMsgInfo::LeftTimeText(left));
        leftDaysShown = days;
    }
}

// Compared with what the row set last, rather than reading each of a thousand rows' labels at every open to
// find its text unchanged.
void MailItemWidget::ShowLeftTimeText(std::string text) {
    leftDaysShown = 0;
    if (text != leftTimeShown) {
        leftDayLabel->SetText(text);
        leftTimeShown = std::move(text);
    }
}

MailInfoContainer::MailInfoContainer(Handle<Node> root) : UIView(std::move(root)) {
    senderLabel = Bind<Label>("TopContainer/ComeFromTitleLabel/ComeFromLabel");
    contentLabel = Bind<Label>("TopContainer/ScrollView/Grid/ContentLabel");
    rewardGrid = MakeRef<UIGridTemplate<int, RewardItemGridWidget>>(
        Bind<Grid>("MiddleContainer/RwdItemContainer/Grid"),
        BindNode("MiddleContainer/RwdItemContainer/RwdItemButton"));
    validateTimeLabel = Bind<Label>("DownContainer/ValidateTimeLabel");
    sendTimeLabel = Bind<Label>("DownContainer/SendTimeTitleLabel/SendTimeLabel");
    hadGetRwdSprite = BindNode("DownContainer/GetRewardSprite");
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    getRwdButton = buttons.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DownContainer/RewardButton", {this, &MailInfoContainer::OnTake}, MSG_MAIL_GET_THINGS_RES);
    deleteButton = buttons.SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DownContainer/DeleteButton", {this, &MailInfoContainer::OnDelete}, MSG_MAIL_DELETE_RES);
}

void MailInfoContainer::RefreshUI(const Ref<MailMsgInfo>& mail) {
    Clear();
    mailInfo = mail;
    const MSG::MailInfo& info = *mail->mailInfo;
    senderLabel->SetText(MsgCfgTool::GetMsgCfgFormat("MailUI_System"));
    contentLabel->SetText(info.content);
    validateTimeLabel->SetText(mail->GetLeftTimeString());
    sendTimeLabel->SetText(TimeTool::SecondsToTime_YMD(info.sendtime) + " " +
                           TimeTool::SecondsToTime_MS(info.sendtime));
    ShowAttachments();
    if (mail->IsHaveThing()) {
        hadGetRwdSprite->SetActive(info.isGetThing);
        getRwdButton->GetNode()->SetActive(!info.isGetThing);
    }
    deleteButton->GetNode()->SetActive(!getRwdButton->GetNode()->ActiveSelf());
}

void MailInfoContainer::ShowAttachments() {
    rewardGrid->RemoveAll();
    const RewardList rewards = mailInfo->GetRewardItemList();
    for (int index = 0; index < rewards.Count(); ++index) {
        const Ref<RewardItemGridWidget> icon = rewardGrid->GetOrAdd(index);
        icon->Refresh(rewards[index]);
        icon->SetName(std::to_string(index));
    }
    rewardGrid->RePositionNow();
    if (const Handle<ScrollView> scroll = rewardGrid->GetScrollView()) {
        scroll->SpringTo(kAttachmentsStart, kAttachmentsSpring);
    }
}

void MailInfoContainer::Clear() {
    mailInfo = nullptr;
    senderLabel->SetText({});
    contentLabel->SetText({});
    validateTimeLabel->SetText({});
    sendTimeLabel->SetText({});
    rewardGrid->RemoveAll();
    getRwdButton->GetNode()->SetActive(false);
    deleteButton->GetNode()->SetActive(true);
    hadGetRwdSprite->SetActive(false);
}

void MailInfoContainer::OnTake() {
    if (mailInfo && mailInfo->IsHaveThing() && !mailInfo->mailInfo->isGetThing) {
        SendIds(MSG_MAIL_GET_THINGS_REQ, mailInfo->mailInfo->mailid);
    }
}

void MailInfoContainer::OnDelete() {
    if (mailInfo) {
        SendIds(MSG_MAIL_DELETE_REQ, mailInfo->mailInfo->mailid);
    }
}

}  // namespace wm
