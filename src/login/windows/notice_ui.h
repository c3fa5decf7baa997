#pragma once

#include "login/login_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class CommonBgWidget;
class Label;
class NoticeTitleGrid;
class ScrollView;

/// The back end's announcements.
class NoticeUI : public TBaseUI<NoticeUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    bool IsHaveNoticeInfo() const { return !noticeList.empty(); }

    /// Shows the last announcements again. Without any, `onClose` runs at once.
    void ShowUI(Action<> onClose = nullptr);

    /// A window that the login's event opened continues the login when it closes.
    void ShowUI(const NoticeList& notices, bool byEvent);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void ShowText(const std::string& text);

    Ref<CommonBgWidget> commonBgWidget;
    Handle<ScrollView> scrollViewPanel;
    Handle<Label> noticeLabel;
    Ref<NoticeTitleGrid> titleGrid;
    bool isOpenByEvent = false;
    NoticeList noticeList;
    Action<> onCloseUIAction;
};

}  // namespace wm
