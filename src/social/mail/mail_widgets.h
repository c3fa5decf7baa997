#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MailInfo;
}

namespace wm {

class Button;
class Label;
class MailMsgInfo;
class RewardItemGridWidget;

/// One row of the mailbox.
class MailItemWidget : public IGridItemValue {
public:
    explicit MailItemWidget(Action<Ref<MailMsgInfo>> onClick) : OnMailClickAction(std::move(onClick)) {}

    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(const Ref<MailMsgInfo>& mail);

    /// Shows the mail held again, as the clock and its flags now stand; beyond the view's reach, as the row
    /// wakes. Also as the row comes to run.
    void ShowHeldMail();

    /// Selecting an unread mail asks the server to mark it read.
    void SetSelected(bool selected);
    Ref<MailMsgInfo> GetMailMsgInfo() const { return mailInfo; }

private:
    /// What the row's look depends on but the clock; the same again needs no redraw. A stored record changes
    /// only its two flags, and a push brings a new one.
    struct Shown {
        bool Shows(const MailMsgInfo& now) const;

        const MailMsgInfo* mail = nullptr;
        const MSG::MailInfo* info = nullptr;
        bool isReaded = false;
        bool isGetThing = false;
    };

    void BindControls();
    void ShowMail(const MailMsgInfo& mail);
    void NameBySendTime(std::uint32_t sendTime);
    void ShowLeftTime(const MailMsgInfo& mail);
    void ShowLeftTimeText(std::string text);

    std::optional<Shown> shown;
    std::string leftTimeShown;
    /// The whole days that `leftTimeShown` tells, 0 when it tells none.
    std::uint32_t leftDaysShown = 0;
    bool selectedShown = false;
    std::optional<std::uint32_t> namedSendTime;
    Handle<Node> newMarkSprite;
    Handle<Label> senderLabel;
    Handle<Label> titleLabel;
    Handle<Node> hadRwdSprite;
    Handle<Label> leftDayLabel;
    Handle<Node> selectedSprite;
    Handle<Node> redPointSprite;
    Handle<Node> hadGetThingSprite;
    Ref<MailMsgInfo> mailInfo;
    Action<Ref<MailMsgInfo>> OnMailClickAction;
};

/// The selected mail: its text, times, attachments and the take or delete button.
class MailInfoContainer : public UIView {
public:
    explicit MailInfoContainer(Handle<Node> root);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    void RefreshUI(const Ref<MailMsgInfo>& mail);
    void Clear();

private:
    void OnTake();
    void OnDelete();
    void ShowAttachments();

    Handle<Label> senderLabel;
    Handle<Label> contentLabel;
    Handle<Label> validateTimeLabel;
    Handle<Label> sendTimeLabel;
    Ref<UIGridTemplate<int, RewardItemGridWidget>> rewardGrid;
    Handle<Button> getRwdButton;
    Handle<Button> deleteButton;
    Handle<Node> hadGetRwdSprite;
    Ref<MailMsgInfo> mailInfo;
};

}  // namespace wm
