#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MailGetThingsRes;
}

namespace wm {

class MailInfoContainer;
class MailItemWidget;
class MailMsgInfo;
class MainUIBackWidget;

/// The mailbox: the list at the left, the selected mail at the right. Preloaded, so that it keeps the HUD's
/// red point and the deletion hints current while closed.
class MailUI : public TBaseUI<MailUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    bool IsRedPoint() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    using MailGrid = UIGridTemplate<std::string, MailItemWidget>;

    void OnMailUpdateAction();
    void onMailClickAction(Ref<MailMsgInfo> mail);
    void OnMailGetThingAction(Ref<MSG::MailGetThingsRes> reply);
    void OnMailDeleteAction(const List<std::string>& titles);
    void OnDeleteAll();
    void OnGetAll();
    void RefreshHudRedPoint() const;
    void PrepareRows();
    Ref<MailMsgInfo> ListedNewest();
    void RefreshRows();

    Ref<MainUIBackWidget> backWidget;
    Ref<MailGrid> mailItemGrid;
    Ref<MailInfoContainer> mailInfoContainer;
    Ref<MailMsgInfo> mailMsgInfo;
    /// The store's changes as the rows last listed it, and the newest mail then.
    std::optional<std::uint64_t> rowsListed;
    Ref<MailMsgInfo> newestListed;
    /// The rows that may show the selection frame: the one selected last and those made since.
    List<Ref<MailItemWidget>> framedRows;
};

}  // namespace wm
