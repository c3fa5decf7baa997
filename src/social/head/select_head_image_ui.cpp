/*
 * Runs a picker of head pictures in which the marks on the buttons are the selection itself; no
 * separate index is kept. A click goes through SelectIndex, which rewrites all the marks, and
 * Confirm reads them back, sends the request and hides the window without waiting for the reply.
 * The reply only brings up a hint, so it needs no open window.
 */
#include "social/head/select_head_image_ui.h"

#include "net/net_mgr.h"
#include "protocol/system/player.pb.h"
#include "ui/boxes/hints_ui.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// Lies outside the buttons' range of 1 to kHeadCount, so it can stand for no choice in both
// directions.
constexpr std::uint32_t kNoHead = 0;

}  // namespace

HeadButtonWidget::HeadButtonWidget(std::uint32_t headIndex, Handle<Node> button)
    : UIView(std::move(button)), headIndex(headIndex), markSprite(BindNode("MarkSprite")) {
    OnClick("", [headIndex] { SelectHeadImageUI::Instance().SelectIndex(headIndex); });
}

WM_WINDOW(SelectHeadImageUI);

void SelectHeadImageUI::Init() {
    PlayerMgr::Instance().OnChangeHeadImageResAction.Add(this,
                                                         &SelectHeadImageUI::onChangeHeadImageResAction);
}

void SelectHeadImageUI::Release() {
    PlayerMgr::Instance().OnChangeHeadImageResAction.RemoveAll(this);
    headBtnList.clear();
    BaseUI::Release();
}

void SelectHeadImageUI::OnInitUICtrl() {
    for (std::uint32_t head = 1; head <= kHeadCount; ++head) {
        headBtnList.push_back(
            MakeRef<HeadButtonWidget>(head, BindNode(Format("ImageScrollView/Grid/ImageButton{0}", head))));
    }
    CloseOnClick("BlurButton");
    CloseOnClick("NoButton");
    OnClick("YesButton", [this] { Confirm(); });
}

void SelectHeadImageUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    SelectIndex(kNoHead);
}

// One pass sets every mark, so no two stay on: 3 marks button 3 and clears the other fifteen.
// kNoHead matches no button and clears them all.
void SelectHeadImageUI::SelectIndex(std::uint32_t headIndex) {
    for (const Ref<HeadButtonWidget>& button : headBtnList) {
        button->SetMarked(button->HeadIndex() == headIndex);
    }
}

std::uint32_t SelectHeadImageUI::getSelectIndex() const {
    for (const Ref<HeadButtonWidget>& button : headBtnList) {
        if (button->IsMarked()) {
            return button->HeadIndex();
        }
    }
    return kNoHead;
}

void SelectHeadImageUI::Confirm() {
    MSG::MsgPlayerChangeHeadImageReq request;
    request.headImage = getSelectIndex();
    if (request.headImage == kNoHead) {
        HintsUI::Instance().ShowByMsgId("SelectHeadImageUI_SelectOne");
        return;
    }
    NetMgr::Instance().SendMsg(MSG_PLAYER_CHANGE_HEADIMAGE_REQ, request);
    SetVisible(false);
}

// The reply has no error field: every one is a success.
void SelectHeadImageUI::onChangeHeadImageResAction(Ref<MSG::MsgPlayerChangeHeadImageRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("SelectHeadImageUI_ChangeHeadSuccess");
}

}  // namespace wm
