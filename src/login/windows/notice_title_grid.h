#pragma once

#include "login/login_mgr.h"
#include "login/windows/choice_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class NoticeTitleGridItem : public ChoiceCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const QNPHPReturn_GameBeforeNoticeItem& notice);
};

/// The announcements' titles.
class NoticeTitleGrid : public UIView {
public:
    explicit NoticeTitleGrid(Handle<Node> node);

    /// `onSelect` is given the text of each announcement that is chosen.
    void Refresh(const NoticeList& notices, Action<const std::string&> onSelect);
    void Select(int position);

private:
    UIGridTemplate<int, NoticeTitleGridItem> titleGrid;
    NoticeList noticeList;
    Action<const std::string&> onSelectNotice;
};

}  // namespace wm
