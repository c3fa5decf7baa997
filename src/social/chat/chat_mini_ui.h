#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgBrocastInfo;
struct MsgTalkContent;
}  // namespace MSG

namespace wm {

class Label;
class TweenPosition;

/// One line of the mini chat, with its channel's badge.
class ChatMiniItem : public UIView {
public:
    explicit ChatMiniItem(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    float GetChatLabelHeight() const;
    void SetPositionY(float y);

    /// A player's line reads "name: text" as typed; a broadcast keeps the server's markup.
    void RefreshUI(const std::string& roleName, const std::string& text, std::uint32_t channel);

private:
    Handle<Label> chatLabel;
};

/// A candidate line: a message or a broadcast, and when it came.
struct ChatMiniItemInfo {
    std::uint64_t time = 0;
    Ref<MSG::MsgTalkContent> talkContent;
    Ref<MSG::MsgBrocastInfo> brocastInfo;
};

/// The two newest lines of the chat and the broadcasts, on the HUD; it folds away and opens the chat.
class ChatMiniUI : public TBaseUI<ChatMiniUI> {
public:
    static constexpr int kLineCount = 2;
    static constexpr float kFirstLineY = 149;
    static constexpr float kLineStep = 55;
    static constexpr float kOneLineHeight = 45;

    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// The newest candidates first.
    static List<ChatMiniItemInfo> CollectCandidates();

    /// The y of the line below one whose label is that high.
    static float NextLineY(float y, float labelHeight);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void onHitShowClicked();
    void updateInfo();
    void OnTalkMsgSync(const List<std::uint32_t>& channels);

    Handle<Node> hitshowSprite;
    Handle<TweenPosition> tweenPosition;
    List<Ref<ChatMiniItem>> chatMiniItemList;
    bool isShowed = false;
};

}  // namespace wm
