/*
 * Speaks lines of text in a tips window, with or without yes and no buttons, and offers a spare
 * item when a repel status expires. Both public ways of showing tips set up the buttons and then
 * meet in Talk, which starts the lines and decides when to hide the window. Init subscribes to the
 * expiry event and Release unsubscribes.
 */
#include "ui/boxes/system_tips_ui.h"

#include "core/co_delegator.h"
#include "items/item_mgr.h"
#include "items/status_mgr.h"
#include "items/use/item_use_mgr.h"
#include "ui/hud/background_ui.h"
#include "ui/trvx_ui_tool.h"
#include "ui/widgets/talk_label_widget.h"
#include "ui/widgets/yes_no_button_widget.h"

namespace wm {
namespace {

constexpr float kTipsY = 380;
// The order matters: the search below offers the first of these that the bag contains.
constexpr std::array<std::uint32_t, 4> kRepelItems{90000, 90001, 90002, 90003};

bool IsInBag(std::uint32_t itemId) {
    return ItemMgr::Instance().IsContain(itemId);
}

void UseItem(std::uint32_t itemId) {
    ItemUseMgr::Instance().UseItem(itemId);
}

// A hidden border counts as 0, so the tips then keep their plain height.
float BorderHeight() {
    const BackgroundUI& border = BackgroundUI::Instance();
    return border.IsVisible() ? static_cast<float>(border.GetTopDownSpriteHeight()) : 0;
}

}  // namespace

WM_WINDOW(SystemTipsUI);

std::string SystemTipsUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void SystemTipsUI::Init() {
    BaseUI::Init();
    StatusMgr::Instance().OnStatusExpiredAction.Add(this, &SystemTipsUI::onStatusExpiredAction);
}

void SystemTipsUI::Release() {
    BaseUI::Release();
    StatusMgr::Instance().OnStatusExpiredAction.RemoveAll(this);
}

void SystemTipsUI::OnInitUICtrl() {
    talkWidget = MakeRef<TalkLabelWidget>(BindNode("Container"));
    yesNoBtnWidget = MakeRef<YesNoButtonWidget>(BindNode("ButtonContainer"));
    // No does the same for all tips and is set once here. Yes depends on the request, so
    // ShowTipsWithYesNo sets it each time.
    yesNoBtnWidget->SetNoButtonClick([this] { SetVisible(false); });
}

void SystemTipsUI::ShowTips(const List<std::string>& lines, Action<> onFinished, bool isTop) {
    if (lines.empty() || !CheckLoadResource()) {
        return;
    }
    // The window is shared, so buttons left over from an earlier question have to be hidden.
    yesNoBtnWidget->SetVisible(false);
    talkWidget->SetLocalPosition({0, (isTop ? kTipsY : -kTipsY) + BorderHeight(), 0});
    Talk(lines, std::move(onFinished));
}

void SystemTipsUI::ShowTipsWithYesNo(const List<std::string>& lines, Action<> onYes) {
    if (lines.empty() || !CheckLoadResource()) {
        return;
    }
    yesNoBtnWidget->SetVisible(true);
    yesNoBtnWidget->SetYesButtonClick([this, onYes] {
        onYes();
        SetVisible(false);
    });
    Talk(lines, nullptr);
}

// When one talk ends while another is already running, the window stays open for the newer one.
// The finished talk's own action still runs, a frame later.
void SystemTipsUI::Talk(const List<std::string>& lines, Action<> onFinished) {
    talkWidget->ShowTips(lines, [this, onFinished] {
        // This comes a frame late, by when other tips may have begun.
        if (!talkWidget->IsTalk()) {
            SetVisible(false);
        }
        CoDelegator::DelayFrameAction(onFinished);
    });
    SetVisible(true);
}

void SystemTipsUI::onStatusExpiredAction(eStatusType status) {
    // Other statuses end without a word here.
    if (status != eStatusType::eST_Repel) {
        return;
    }
    // With 90001 and 90003 in the bag this finds 90001. With none of the four there is nothing to
    // offer, so a plain notice is shown.
    const auto spare = std::ranges::find_if(kRepelItems, IsInBag);
    if (spare == kRepelItems.end()) {
        ShowInfo(MsgCfgTool::GetMsgByMsgId("Status_Expired_Repel1"));
    } else {
        ShowTipsWithYesNo({MsgCfgTool::GetMsgByMsgId("Status_Expired_Repel2")},
                          [itemId = *spare] { UseItem(itemId); });
    }
}

}  // namespace wm
