#include "social/mail/mail_ui.h"

#include <utility>

#include "core/edition.h"
#include "engine/gui/text/markup.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "protocol/activity/mail.pb.h"
#include "social/mail/mail_mgr.h"
#include "social/mail/mail_widgets.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr Vec3 kListStart{1, 56, 0};
constexpr Vec2 kListClip{0, 17.5F};

// One mail's rewards fly by as toasts; more come together in the reward window.
constexpr int kModalRewardMails = 2;

}  // namespace

WM_WINDOW(MailUI);

std::string MailUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void MailUI::Init() {
    TBaseUI::Init();
    MailMgr& mails = MailMgr::Instance();
    mails.OnMailUpdateAction.Add(this, &MailUI::OnMailUpdateAction);
    mails.OnMailDeleteAction.Add(this, &MailUI::OnMailDeleteAction);
}

void MailUI::Release() {
    TBaseUI::Release();
    MailMgr& mails = MailMgr::Instance();
    mails.OnMailUpdateAction.Remove(this, &MailUI::OnMailUpdateAction);
    mails.OnMailDeleteAction.Remove(this, &MailUI::OnMailDeleteAction);
}

bool MailUI::IsRedPoint() const {
    return MailMgr::Instance().AnyRedPoint();
}

void MailUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    mailItemGrid = MakeRef<MailGrid>(Bind<Grid>("LeftContainer/TopContainer/ScrollView/Grid"),
                                     BindNode("LeftContainer/TopContainer/ScrollView/MailItemWidget"));
    mailInfoContainer = MakeRef<MailInfoContainer>(BindNode("RightContainer"));
    rowsListed.reset();
    framedRows.clear();
    UILogicToolMgr& buttons = UILogicToolMgr::Instance();
    buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "LeftContainer/DownContainer/DeleteAllButton",
                                                   {this, &MailUI::OnDeleteAll}, MSG_MAIL_DELETE_RES);
    buttons.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "LeftContainer/DownContainer/GetAllGiftButton",
                                                   {this, &MailUI::OnGetAll}, MSG_MAIL_GET_THINGS_RES);
}

void MailUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    mailInfoContainer->Clear();
    MailMgr::Instance().OnMailGetThingAction.Add(this, &MailUI::OnMailGetThingAction);
}

void MailUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
    OnMailUpdateAction();
}

void MailUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    mailMsgInfo = nullptr;
    MailMgr::Instance().OnMailGetThingAction.Remove(this, &MailUI::OnMailGetThingAction);
}

void MailUI::RefreshHudRedPoint() const {
    if (Edition::IsVest()) {
        return;
    }
    if (const Ref<MainTopIconItem> icon =
            MainIconUI::Instance().GetTopIconItem(eMainTopIconItemType::eMTIIT_Mail)) {
        icon->SetRedPoint(IsRedPoint());
    }
}

void MailUI::OnMailUpdateAction() {
    RefreshHudRedPoint();
    if (!IsVisible()) {
        PrepareRows();
        return;
    }
    mailInfoContainer->Clear();
    const Ref<MailMsgInfo> newest = ListedNewest();
    if (mailMsgInfo) {
        onMailClickAction(mailMsgInfo);
    } else if (newest) {
        onMailClickAction(newest);
        mailItemGrid->ScrollToPos(kListStart, kListClip);
    }
    mailItemGrid->RePositionNow();
}

// The game loads this window before the login and the mails come after: their rows are built, filled and
// placed while the window is closed, not while the player waits for its first open, which refreshes them
// again.
void MailUI::PrepareRows() {
    if (!mailItemGrid) {
        return;
    }
    RefreshRows();
    mailItemGrid->GetUIGrid()->Reposition();
}

// Mails as the rows last listed them need no look-up of a thousand rows at every open: each row that runs
// shows its own mail as it stands now as the window comes up, and a dormant one as it wakes (`RowWake`), so
// none is visited here.
Ref<MailMsgInfo> MailUI::ListedNewest() {
    if (rowsListed != MailMgr::Instance().StoreChanges()) {
        RefreshRows();
    }
    return newestListed;
}

// Rows are made in the store's order, so rows and mails mostly line up: walked side by side, a key is looked
// up only where the two part, not twice for each of a thousand rows at every open.
void MailUI::RefreshRows() {
    const MailMgr::MailStore& store = MailMgr::Instance().GetAllMail();
    List<std::string> gone;
    auto mailInStep = store.begin();
    for (const auto& [id, row] : mailItemGrid->GetAllGridItem()) {
        if (mailInStep != store.end() && mailInStep->first == id) {
            ++mailInStep;
        } else if (!store.Contains(id)) {
            gone.push_back(id);
        }
    }
    for (const std::string& id : gone) {
        if (const Ref<MailItemWidget> row = mailItemGrid->GetValue(id)) {
            framedRows.Remove(row);
        }
        mailItemGrid->Remove(id, false);
    }
    if (mailMsgInfo && !store.Contains(mailMsgInfo->mailInfo->mailid)) {
        mailMsgInfo = nullptr;
    }
    const auto& rows = mailItemGrid->GetAllGridItem();
    auto rowInStep = rows.begin();
    bool inStep = true;
    Ref<MailMsgInfo> newest;
    std::uint32_t newestTime = 0;
    for (const auto& [id, mail] : store) {
        Ref<MailItemWidget> row;
        if (inStep && rowInStep != rows.end() && rowInStep->first == id) {
            row = rowInStep->second;
            ++rowInStep;
        } else {
            row = mailItemGrid->GetValue(id);
        }
        if (!row) {
            row = mailItemGrid->Add(
                id, MakeRef<MailItemWidget>(Action<Ref<MailMsgInfo>>{this, &MailUI::onMailClickAction}));
            // An add may move the rows' storage under the walk.
            inStep = false;
            // Its node may come with the frame it showed for another mail.
            framedRows.push_back(row);
        }
        row->Refresh(mail);
        if (mail->mailInfo->sendtime > newestTime) {
            newestTime = mail->mailInfo->sendtime;
            newest = mail;
        }
    }
    rowsListed = MailMgr::Instance().StoreChanges();
    newestListed = newest;
}

// Every row but the one holding the mail loses the frame; only the rows that may show one need telling.
void MailUI::onMailClickAction(Ref<MailMsgInfo> mail) {
    Ref<MailItemWidget> holder = mailItemGrid->GetValue(mail->mailInfo->mailid);
    if (holder && holder->GetMailMsgInfo() != mail) {
        holder = nullptr;
    }
    for (const Ref<MailItemWidget>& row : std::exchange(framedRows, {})) {
        if (row != holder) {
            row->SetSelected(false);
        }
    }
    if (holder) {
        holder->SetSelected(true);
        framedRows.push_back(holder);
    }
    mailMsgInfo = mail;
    mailInfoContainer->RefreshUI(mail);
}

void MailUI::OnMailGetThingAction(Ref<MSG::MailGetThingsRes> reply) {
    RewardList rewards;
    for (const std::string& mailId : reply->mailid) {
        if (const Ref<MailMsgInfo> mail = MailMgr::Instance().GetMailById(mailId)) {
            rewards.Append(mail->GetRewardItemList());
        }
    }
    if (reply->mailid.Count() < kModalRewardMails) {
        RewardFlyUI::Instance().ShowRewardItemList(rewards);
    } else {
        RewardUI::Instance().ShowRewardUI(rewards, false);
    }
}

void MailUI::OnMailDeleteAction(const List<std::string>& titles) {
    for (const std::string& title : titles) {
        // Hints read markup; the title is the server's text.
        HintsUI::Instance().ShowByFormatMsgId("MailUI_Delete", Markup::Escape(title));
    }
}

void MailUI::OnDeleteAll() {
    MSG::MailDeleteReq request;
    for (const Ref<MailItemWidget>& row : mailItemGrid->GetValues()) {
        const Ref<MailMsgInfo> mail = row->GetMailMsgInfo();
        if (mail && !mail->IsRedPoint()) {
            request.mailid.push_back(mail->mailInfo->mailid);
        }
    }
    if (request.mailid.empty()) {
        HintsUI::Instance().ShowByMsgId("MailUI_NoMailThingDeleteCheck");
        return;
    }
    NetMgr::Instance().SendMsg(MSG_MAIL_DELETE_REQ, request);
}

void MailUI::OnGetAll() {
    MSG::MailGetThingsReq request;
    for (const auto& [id, row] : mailItemGrid->GetAllGridItem()) {
        const Ref<MailMsgInfo> mail = row->GetMailMsgInfo();
        if (mail && mail->IsHaveThing() && !mail->mailInfo->isGetThing) {
            request.mailid.push_back(id);
        }
    }
    if (request.mailid.empty()) {
        HintsUI::Instance().ShowByMsgId("MailUI_NoMailThingCanGet");
        return;
    }
    NetMgr::Instance().SendMsg(MSG_MAIL_GET_THINGS_REQ, request);
}

}  // namespace wm
