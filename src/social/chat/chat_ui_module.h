#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "ui/framework/ui_view.h"

namespace wm {

class InputField;
enum eChatChannalType : std::uint32_t;

/// One page of the chat window. Its hooks run on every show and hide, whether or not that changes anything.
class IChatUIModule : public UIView {
public:
    /// Seconds that a page waits between two sends.
    static constexpr double kSendSpacing = 2.0;

    explicit IChatUIModule(Handle<Node> node) : UIView(std::move(node)) {}

    virtual void Refresh() {}
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}
    virtual void OnAfterOpen() {}
    virtual void OnAfterClose() {}

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    static int getChatMaxLength();

    /// The client's checks, in order; the first that fails says why.
    bool CheckIsCanSendTalkMsg(const std::string& text);

    /// Sends the text when the checks pass; the server echoes it back if it accepts it.
    bool SendTalkMsg(const std::string& text, eChatChannalType channel, std::uint64_t targetPlayerId);

private:
    /// Far enough back that the first send is never too soon.
    double lastSendTime = -kSendSpacing - 1;
};

/// A page's input line and its send button.
class ChatSendContainer : public UIView {
public:
    ChatSendContainer(Handle<Node> node, Action<Handle<InputField>> onSend);

    void Clear();

private:
    Handle<InputField> chatInput;
    Action<Handle<InputField>> onSendButtonAction;
};

}  // namespace wm
