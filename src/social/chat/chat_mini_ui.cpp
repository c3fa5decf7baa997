/*
 * Fills the small chat panel with the newest lines from all sources. Each public channel, each
 * whisper partner and the broadcasts offer up to two candidates; these are sorted by time, and the
 * first kLineCount are written into line widgets that are bound once and reused. Any chat sync or
 * broadcast update, and each opening, rebuilds all lines through updateInfo. Lines are placed from
 * the top down, each one depending on the height of the text before it.
 */
#include "social/chat/chat_mini_ui.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/tween/transform_tweens.h"
#include "protocol/activity/broadcast.pb.h"
#include "protocol/activity/chat.pb.h"
#include "social/broadcast/brocast_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_tool.h"
#include "social/chat/chat_ui.h"
#include "ui/framework/layouts_ahead.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

constexpr int kPerSource = 2;
constexpr float kArrowUnfolded = 90;
constexpr float kArrowFolded = -90;

struct Badge {
    std::uint32_t channel;
    const char* path;
};

// A channel without a row here, such as eCCT_Arena or eCCT_Team, shows no badge.
constexpr Badge kBadges[] = {
    {eCCT_CrossServer, "SystemContainer/WorldTypeLabel"},
    {eCCT_ThisServer, "SystemContainer/ServerTypeLabel"},
    {eCCT_Whipser, "SystemContainer/WhisperTypeLabel"},
    {eCCT_Consortia, "SystemContainer/ConsortiaTypeLabel"},
    {eCCT_None, "SystemContainer/SystemTypeLabel"},
};

void AddLastTwo(const ChatMgr::TalkList& talks, List<ChatMiniItemInfo>& candidates) {
    // Walks back from the newest: five talks give indices 4 and 3, a single one gives 0, and an
    // empty list starts at -1 and adds nothing.
    for (int at = talks.Count() - 1; at >= std::max(0, talks.Count() - kPerSource); --at) {
        candidates.push_back({talks[at]->time, talks[at], nullptr});
    }
}

}  // namespace

ChatMiniItem::ChatMiniItem(Handle<Node> node) : UIView(std::move(node)) {
    chatLabel = Bind<Label>("ChatLabel");
}

float ChatMiniItem::GetChatLabelHeight() const {
    return chatLabel->Size().y;
}

void ChatMiniItem::SetPositionY(float y) {
    const Vec3 at = parentGO->LocalPosition();
    parentGO->SetLocalPosition({at.x, y, at.z});
}

void ChatMiniItem::RefreshUI(const std::string& roleName, const std::string& text, std::uint32_t channel) {
    const bool broadcast = channel == eCCT_None;
    // Set at every refresh, since a line that held a broadcast may next hold a player's message,
    // which must not keep markup on.
    chatLabel->SetMarkup(broadcast);
    chatLabel->SetText(broadcast ? text : Format("{0}: {1}", roleName, text));
    SetVisible(true);
    for (const Badge& badge : kBadges) {
        ShowIfPresent(badge.path, badge.channel == channel);
    }
}

WM_WINDOW(ChatMiniUI);

std::string ChatMiniUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void ChatMiniUI::Init() {
    TBaseUI::Init();
    // The chat opens from here: its layout is read while the game loads, so its first open only places it.
    LayoutsAhead::Instance().Read(TRVXUITool::GetResourceName("ChatUI"));
    ChatMgr::Instance().OnTalkMsgSyncAction.Add(this, &ChatMiniUI::OnTalkMsgSync);
    BrocastMgr::Instance().OnBrocastInfoUpdateAction.Add(this, &ChatMiniUI::updateInfo);
}

void ChatMiniUI::Release() {
    TBaseUI::Release();
    ChatMgr::Instance().OnTalkMsgSyncAction.Remove(this, &ChatMiniUI::OnTalkMsgSync);
    BrocastMgr::Instance().OnBrocastInfoUpdateAction.Remove(this, &ChatMiniUI::updateInfo);
}

void ChatMiniUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    // The button is bound before onHitShowClicked runs below, because that turns it.
    hitshowSprite = BindNode("Container/HideShowButton");
    tweenPosition = Bind<TweenPosition>("Container/Container");
    OnClick("Container/HideShowButton", {this, &ChatMiniUI::onHitShowClicked});
    OnClick("Container/Container/OpenChatButton", [] { ChatUI::Instance().SetVisible(true); });
    // The widgets are numbered from 1, while the list that holds them counts from 0.
    for (int line = 1; line <= kLineCount; ++line) {
        chatMiniItemList.push_back(
            MakeRef<ChatMiniItem>(BindNode(Format("Container/Container/ChatWidget{0}", line))));
    }
    // Runs the click handler once so that flag, panel and arrow agree from the start. It flips
    // isShowed, so the panel begins in the state opposite to the flag's initial value.
    onHitShowClicked();
}

void ChatMiniUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    updateInfo();
}

void ChatMiniUI::onHitShowClicked() {
    // The flag still holds the state before the click: a shown panel plays forward to fold, a
    // folded one plays back. The arrow is turned after the flip and so follows the new state.
    if (isShowed) {
        tweenPosition->PlayForward();
    } else {
        tweenPosition->PlayReverse();
    }
    isShowed = !isShowed;
    hitshowSprite->SetLocalEulerAngles({0, 0, isShowed ? kArrowUnfolded : kArrowFolded});
}

void ChatMiniUI::OnTalkMsgSync(const List<std::uint32_t>& /*channels*/) {
    updateInfo();
}

List<ChatMiniItemInfo> ChatMiniUI::CollectCandidates() {
    List<ChatMiniItemInfo> candidates;
    const ChatMgr& chat = ChatMgr::Instance();
    // The range includes eCCT_Whipser, for which ChatMgr has no channel list and returns an empty
    // one; whispers come from the loop over partners.
    for (std::uint32_t channel = eCCT_Whipser; channel <= eCCT_CrossServer; ++channel) {
        AddLastTwo(chat.GetTalkContent(channel), candidates);
    }
    for (const auto& [partner, whispers] : chat.GetAllWhisperTalkContent()) {
        AddLastTwo(whispers, candidates);
    }
    const BrocastMgr::BrocastList broadcasts = BrocastMgr::Instance().GetBrocastInfoList();
    // This list is already newest first, so its two newest are taken from the front, unlike the
    // talks.
    for (int at = 0; at < std::min(kPerSource, broadcasts.Count()); ++at) {
        candidates.push_back({broadcasts[at]->timeStamp, nullptr, broadcasts[at]});
    }
    // Sources compete by time alone. With three whisper partners there are at most 10 + 6 + 2 = 18
    // candidates.
    candidates.Sort([](const ChatMiniItemInfo& a, const ChatMiniItemInfo& b) { return a.time > b.time; });
    return candidates;
}

float ChatMiniUI::NextLineY(float y, float labelHeight) {
    // y falls down the panel. A label 16 units taller than one line pushes the next one 16
    // further; the max keeps a lower label from pulling it up.
    return y - kLineStep - std::max(0.0F, labelHeight - kOneLineHeight);
}

void ChatMiniUI::updateInfo() {
    // The events are subscribed in Init, but the lines exist only once OnInitUICtrl has run.
    if (chatMiniItemList.empty()) {
        return;
    }
    // RefreshUI shows each line it fills, so those without a candidate stay hidden.
    for (const Ref<ChatMiniItem>& line : chatMiniItemList) {
        line->SetVisible(false);
    }
    const List<ChatMiniItemInfo> candidates = CollectCandidates();
    float y = kFirstLineY;
    for (int at = 0; at < std::min(kLineCount, candidates.Count()); ++at) {
        const ChatMiniItemInfo& candidate = candidates[at];
        ChatMiniItem& line = *chatMiniItemList[at];
        // A candidate carries either a talk or a broadcast, and the other pointer is null.
        if (candidate.talkContent) {
            const MSG::MsgTalkContent& talk = *candidate.talkContent;
            line.RefreshUI(talk.srcPlayerInfo ? talk.srcPlayerInfo->playerName : std::string(),
                           ChatTool::HandleChatLabel(talk), talk.type);
        } else {
            line.RefreshUI({}, candidate.brocastInfo->brocastInfo, eCCT_None);
        }
        line.SetPositionY(y);
        // The height must be read after RefreshUI, since it depends on the new text.
        y = NextLineY(y, line.GetChatLabelHeight());
    }
}

}  // namespace wm
