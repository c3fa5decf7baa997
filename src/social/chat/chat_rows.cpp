#include "social/chat/chat_rows.h"

#include <algorithm>

#include "core/co_delegator.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/geometry.h"
#include "engine/gui/label.h"
#include "engine/gui/local_space.h"
#include "engine/gui/sprite.h"
#include "engine/gui/widget.h"
#include "pets/species/pet_info_ui.h"
#include "protocol/activity/chat.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_tool.h"
#include "social/chat/chat_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

// Distances from the row's edge on the speaker's side.
constexpr float kHeadInset = 60;
constexpr float kHeadY = -64;
constexpr float kLevelInset = 124;
constexpr float kNameInset = 196;
constexpr float kHeaderY = -24;
constexpr float kTimeInset = 24;
constexpr float kBubbleInset = 120;
constexpr float kBubbleTop = -50;
constexpr float kTextInset = 144;
constexpr float kTextTop = -66;
constexpr float kBubbleSidePadding = 48;
constexpr float kRowGap = 16;

constexpr std::uint64_t kNewestFirstBase = 9999999999;
constexpr float kSystemRowGap = 12;

}  // namespace

std::string ChatRowName(std::uint32_t time) {
    return std::to_string(time);
}

std::string SystemRowName(std::uint32_t timeStamp) {
    return Format("{0:D10}", kNewestFirstBase - timeStamp);
}

float ChatCommonItemWidget::BubbleHeight(float labelHeight) {
    return labelHeight >= kTallLabel ? labelHeight + kBubbleMargin : kMinBubbleHeight;
}

Rect ChatCommonItemWidget::RowRect() const {
    return rowWidget->LocalRect();
}

bool ChatCommonItemWidget::IsOwn(const MSG::MsgTalkContent& talk) {
    return talk.srcPlayerInfo && talk.srcPlayerInfo->playerId == PlayerMgr::Instance().GetDBID();
}

void ChatCommonItemWidget::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    rowWidget = Bind<Widget>();
    rowWidth = rowWidget->Size().x;
    contentLabel = Bind<Label>("ContentContainer/ChatLabel");
    // A bare row holds its text's label alone.
    if (parentGO->ChildCount() == 1) {
        return;
    }
    headButton = BindNode("HeadButton");
    headSprite = Bind<Sprite>("HeadButton/HeadSprite");
    lvLabel = Bind<Label>("ContentContainer/LvLabel");
    nameLabel = Bind<Label>("ContentContainer/NameLabel");
    timeLabel = Bind<Label>("ContentContainer/TimeLabel");
    bgSprite = Bind<Sprite>("ContentContainer/BgBgSprite");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "HeadButton", {this, &ChatCommonItemWidget::OnHeadClick}, MSG_PROXYPLAYER_INFO_RES);
    // The bubble takes the taps on its text.
    OnClick("ContentContainer/BgBgSprite", {this, &ChatCommonItemWidget::OnContentClick});
    if (msgContent) {
        Show(*msgContent);
    }
}

bool ChatCommonItemWidget::Refresh(const Ref<MSG::MsgTalkContent>& talk) {
    // A stored message never changes; a page redraws every row at each new line.
    if (msgContent == talk) {
        return false;
    }
    msgContent = talk;
    SetName(ChatRowName(talk->time));
    if (IsBare()) {
        setContent(*talk);
    } else {
        Show(*talk);
    }
    return true;
}

void ChatCommonItemWidget::Show(const MSG::MsgTalkContent& talk) {
    if (const Ref<MSG::MsgTalkPlayerInfo>& sender = talk.srcPlayerInfo) {
        CommonUITool::SetPlayerHeadSprite(headSprite, sender->headImage);
        lvLabel->SetText(Format("Lv.{0}", sender->lv));
        nameLabel->SetText(sender->playerName);
    }
    timeLabel->SetText(TimeTool::SecondsToTime_HMS(talk.time));
    setContent(talk);
    PlaceBySide(IsOwn(talk));
}

void ChatCommonItemWidget::PlaceBySide(bool own) {
    // x from the speaker's edge of the row.
    const auto FromSide = [this, own](float inset) { return own ? rowWidth - inset : inset; };
    const auto FromOther = [this, own](float inset) { return own ? inset : rowWidth - inset; };
    const Pivot near = own ? Pivot::Right : Pivot::Left;
    const Pivot far = own ? Pivot::Left : Pivot::Right;
    headButton->SetLocalPosition({FromSide(kHeadInset), kHeadY, 0});
    lvLabel->SetPivot(near);
    lvLabel->GetNode()->SetLocalPosition({FromSide(kLevelInset), kHeaderY, 0});
    nameLabel->SetPivot(near);
    nameLabel->GetNode()->SetLocalPosition({FromSide(kNameInset), kHeaderY, 0});
    timeLabel->SetPivot(far);
    timeLabel->GetNode()->SetLocalPosition({FromOther(kTimeInset), kHeaderY, 0});
    bgSprite->GetNode()->SetLocalPosition({FromSide(kBubbleInset), kBubbleTop, 0});
    bgSprite->GetNode()->SetLocalScale({own ? -1.0F : 1.0F, 1, 1});
    contentLabel->SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    contentLabel->GetNode()->SetLocalPosition({FromSide(kTextInset), kTextTop, 0});
}

// A label handed over from a bare row lays the same text out again only if it changed.
void ChatCommonItemWidget::setContent(const MSG::MsgTalkContent& talk) {
    contentLabel->SetText(ChatTool::HandleChatLabel(talk));
    const Vec2 text = contentLabel->Size();
    const float bubbleHeight = BubbleHeight(text.y);
    if (bgSprite) {
        bgSprite->SetSize({text.x + kBubbleSidePadding, bubbleHeight});
    }
    rowWidget->SetHeight(-kBubbleTop + bubbleHeight + kRowGap);
}

void ChatCommonItemWidget::OnHeadClick() {
    if (!msgContent || !msgContent->srcPlayerInfo) {
        return;
    }
    const bool world = ChatUI::Instance().GetCurChatType() == eChatUITabType::eCUITT_CrossServer;
    ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(
        msgContent->srcPlayerInfo->playerId,
        world ? eProxyPlayerType::CrossServer : eProxyPlayerType::Normal);
}

void ChatCommonItemWidget::OnContentClick() {
    if (msgContent && msgContent->msgPetInfo) {
        PetInfoUI::Instance().ShowUI(msgContent->msgPetInfo);
    }
}

void ChatSystemItemWidget::Init(Handle<Node> node) {
    ITableItemValue::Init(std::move(node));
    rowWidget = Bind<Widget>();
    contentLabel = Bind<Label>("ContentContainer/ChatLabel");
    bgSprite = Bind<Sprite>("ContentContainer/BgBgSprite");
    systemTypeWidget = BindNode("TypeContainer/SystemContainer");
    personalTypeWidget = BindNode("TypeContainer/PersonalContainer");
}

void ChatSystemItemWidget::Refresh(const std::string& text, std::uint32_t timeStamp, bool system) {
    contentLabel->SetText(text);
    const float bubbleHeight = contentLabel->Size().y + kBubbleMargin;
    bgSprite->SetHeight(bubbleHeight);
    rowWidget->SetHeight(bubbleHeight + kSystemRowGap);
    systemTypeWidget->SetActive(system);
    personalTypeWidget->SetActive(!system);
    SetName(SystemRowName(timeStamp));
}

ChatItemContainer::ChatItemContainer(Handle<Node> scrollView) : UIView(std::move(scrollView)) {
    chatTable = MakeRef<ChatTable>(Bind<Table>("Table"), BindNode("ChatWidget"));
    chatTable->KeepInBareEntries("ContentContainer/ChatLabel");
    const Handle<ScrollView> view = chatTable->GetScrollView();
    view->onStoppedMoving = {this, [this] { restingAmount = chatTable->GetScrollView()->ScrollAmount().y; }};
    view->beforeWaking = {this, &ChatItemContainer::BuildRowsNear};
}

Ref<ChatCommonItemWidget> ChatItemContainer::Add(const Ref<MSG::MsgTalkContent>& talk, bool bare) {
    Ref<ChatCommonItemWidget> row = MakeRef<ChatCommonItemWidget>();
    row = bare ? chatTable->AddBare(talk->chatId, std::move(row))
               : chatTable->Add(talk->chatId, std::move(row));
    if (bare) {
        bareKeys.push_back(talk->chatId);
    }
    row->Refresh(talk);
    return row;
}

// Rows are built beyond those the view wakes (within a quarter of a view), whole before any picture
// shows them; a glide to the end passes the others by. Every part of a row lies within its rectangle.
void ChatItemContainer::BuildRowsNear(const std::optional<Rect>& clip) {
    std::optional<Rect> near;
    if (clip) {
        near = Rect{clip->min - clip->Size() * kBuildAhead, clip->max + clip->Size() * kBuildAhead};
    }
    const Mat4 toView =
        TransformBetween(*chatTable->GetUITable()->GetNode(), *chatTable->GetScrollView()->GetNode());
    // A key whose row went, or came back whole, is let go.
    std::erase_if(bareKeys, [&](const std::string& key) {
        const Ref<ChatCommonItemWidget> row = chatTable->GetValue(key);
        if (!row || !row->IsBare()) {
            return true;
        }
        if (near &&
            !Overlap(TransformRect(toView * LocalMatrix(*row->GetSceneNode()), row->RowRect()), *near)) {
            return false;
        }
        chatTable->Fill(*row);
        return true;
    });
}

void ChatItemContainer::Refresh(bool rowsChanged, bool follows) {
    // The table measures new rows by itself.
    if (rowsChanged) {
        chatTable->RePositionNow();
    }
    if (follows && ((chatTable->GetCount() <= kShortList && restingAmount <= 0) || restingAmount >= 1)) {
        ScrollToEnd();
    }
}

void ChatItemContainer::OpenAtEnd() {
    restingAmount = 1;
    chatTable->ScrollToStart();
    Refresh(false);
}

void ChatItemContainer::MeasureRows() {
    chatTable->GetScrollView()->MeasureContent();
}

void ChatItemContainer::ScrollToEnd() {
    restingAmount = 1;
    // The table lays its rows out before the next picture; the end is known only then.
    CoDelegator::DelayFrameAction([view = chatTable->GetScrollView()] {
        if (view) {
            view->SpringToAmount({0, 1}, kEndSpring);
        }
    });
}

}  // namespace wm
