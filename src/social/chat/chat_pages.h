#pragma once

#include <cstdint>
#include <string>

#include "core/time_mgr.h"
#include "engine/base/list.h"
#include "social/chat/chat_ui_module.h"
#include "ui/framework/ui_table_template.h"

namespace MSG {
struct MsgProxyPlayerInfoRes;
struct MsgTalkContent;
}  // namespace MSG

namespace wm {

class ChatItemContainer;
class ChatSendContainer;
class ChatSystemItemWidget;
class InputField;
class Label;
class PrivateChatContainer;
enum eChatChannalType : std::uint32_t;

/// A page of stored messages, as bubbles that follow the newest.
class ChatCommonUIModule : public IChatUIModule {
public:
    ChatCommonUIModule(Handle<Node> node, eChatChannalType channel);

    void Refresh() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void RemoveMsgId(const std::string& chatId);
    /// As the window closes.
    void MeasureRows();

protected:
    void ShowMessages(const List<Ref<MSG::MsgTalkContent>>& talks);

    eChatChannalType chatChannelType;
    Ref<ChatItemContainer> chatItemContianer;

private:
    /// Counts the refreshes, by which each row is marked once.
    std::uint64_t showing = 0;
    /// While the refresh of an open runs, which leaves following the end to the open.
    bool opening = false;
};

/// The world channel: a level gate, free sends and then diamonds, and a wait after each send.
class ChatWorldUIModule : public ChatCommonUIModule, public ITimeModule {
public:
    explicit ChatWorldUIModule(Handle<Node> node);

    void OnPreOpen() override;
    void OnPreClose() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    /// Whole seconds until the next send, 0 when it may go.
    int GetLeftSeconds();

private:
    void OnTalkInfo();
    void onSendButtonClicked(Handle<InputField> input);

    Ref<ChatSendContainer> chatSendContainer;
    Handle<Label> costDiamondLabel;
    Handle<Label> leftSecondLabel;
    Handle<Label> freeNumberLabel;
    Handle<Node> limitButton;
    Handle<Node> sendButton;
    Handle<Node> numberContainerWidget;
    Handle<Node> diamondContainerWidget;
    double lastTime = -10;
    float needWaitingSeconds = 0;
};

class ChatServerUIModule : public ChatCommonUIModule {
public:
    explicit ChatServerUIModule(Handle<Node> node);

    void OnPreClose() override;

private:
    void onSendButtonClicked(Handle<InputField> input);

    Ref<ChatSendContainer> chatSendContainer;
};

/// Lists the guild's channel; only a member sends.
class ChatConsortiaUIModule : public ChatCommonUIModule {
public:
    explicit ChatConsortiaUIModule(Handle<Node> node);

    void OnPreClose() override;

private:
    void onSendButtonClicked(Handle<InputField> input);

    Ref<ChatSendContainer> chatSendContainer;
};

/// The whispers with the partner ticked in the chooser.
class ChatWhipserUIModule : public ChatCommonUIModule {
public:
    explicit ChatWhipserUIModule(Handle<Node> node);

    void Refresh() override;
    void OnPreOpen() override;
    std::uint64_t GetCurrentWisperUserId() const;

    /// Ticks that recent contact as the partner.
    void ChatWithPlayer(const MSG::MsgProxyPlayerInfoRes& player);
    void ChatWithPlayer(std::uint64_t playerId);

private:
    void onSendButtonClicked(Handle<InputField> input);

    Ref<ChatSendContainer> chatSendContainer;
    Ref<PrivateChatContainer> privateChatContainer;
};

/// The broadcasts, newest first.
class ChatSystemUIModule : public IChatUIModule {
public:
    explicit ChatSystemUIModule(Handle<Node> node);

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<UITableTemplate<std::string, ChatSystemItemWidget>> systemWidgetTable;
};

/// Whether the player is in a guild, as the script library knows; false without it.
bool IsJoinConsortia();

/// True, with the hint, when the player's level is below the named gate. A missing row sets no gate.
bool IsBelowChannelLevel(const std::string& levelRow, const std::string& hintKey);

}  // namespace wm
