/*
 * Shows announcements when the login raises its event or when a caller asks for the last ones
 * again. Both ways end in the ShowUI that takes a list, which keeps the notices and fills the
 * titles. Opening selects the first title, whose text comes back through ShowText.
 */
#include "login/windows/notice_ui.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "login/windows/notice_title_grid.h"
#include "ui/trvx_ui_tool.h"
#include "ui/widgets/common_bg_widget.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 8;

}  // namespace

WM_WINDOW(NoticeUI);

std::string NoticeUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void NoticeUI::Init() {
    BaseUI::Init();
    LoginMgr::Instance().OnShowNoticeAction.Add(this,
                                                [this](const NoticeList& notices) { ShowUI(notices, true); });
}

void NoticeUI::Release() {
    BaseUI::Release();
    LoginMgr::Instance().OnShowNoticeAction.RemoveAll(this);
}

void NoticeUI::OnInitUICtrl() {
    commonBgWidget = MakeRef<CommonBgWidget>(BindNode("BgContainer"), this);
    scrollViewPanel = Bind<ScrollView>("ContentContainer/NoticeScrollView");
    noticeLabel = Bind<Label>("ContentContainer/NoticeScrollView/Table/ContentWidget/NoticeLabel");
    titleGrid = MakeRef<NoticeTitleGrid>(BindNode("TitleContainer"));
}

void NoticeUI::ShowUI(Action<> onClose) {
    if (!IsHaveNoticeInfo()) {
        onClose();
        return;
    }
    onCloseUIAction = std::move(onClose);
    ShowUI(noticeList, false);
}

void NoticeUI::ShowUI(const NoticeList& notices, bool byEvent) {
    // An empty list returns before the assignment, so the earlier announcements stay available.
    if (notices.empty() || !CheckLoadResource()) {
        return;
    }
    // `notices` may be `noticeList` itself, passed on by the other ShowUI, so the member must not
    // be cleared first.
    noticeList = notices;
    isOpenByEvent = byEvent;
    // The titles must be filled before the window opens, because OnPreOpen selects the first of
    // them.
    titleGrid->Refresh(noticeList, {this, &NoticeUI::ShowText});
    SetVisible(true);
}

void NoticeUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    titleGrid->Select(0);
}

void NoticeUI::OnPreClose() {
    BaseUI::OnPreClose();
    // The flag is cleared before the handler runs, so one event continues the login once.
    if (std::exchange(isOpenByEvent, false)) {
        LoginMgr::Instance().EnterGameHandler();
    }
    // Taken out of the member before it runs, so it is not run again at the next closing, and it
    // may open the window with a new callback.
    std::exchange(onCloseUIAction, nullptr)();
}

void NoticeUI::ShowText(const std::string& text) {
    noticeLabel->SetText(text);
    scrollViewPanel->SpringTo(Vec3(), kSpringStrength);
}

}  // namespace wm
