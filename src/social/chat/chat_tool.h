#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
struct MsgTalkContent;
struct MsgTalkSendMsgReq;
}  // namespace MSG

namespace wm {

enum eChatChannalType : std::uint32_t;
enum eChatTalkType : std::uint32_t;

/// Builds the outgoing chat messages, with the sender's identity, and the text that views show of one.
namespace ChatTool {

/// Only a whisper carries the target.
Ref<MSG::MsgTalkSendMsgReq> CreateMsgBaseTalk(eChatChannalType channel, eChatTalkType talkType,
                                              std::uint64_t targetPlayerId);

/// Into this server's channel.
void SharePetInfo(const Ref<MSG::MsgPetInfo>& pet);

/// Into this server's channel; an item the tables lack is not shared.
void ShareItemId(std::uint32_t itemId);

/// The player's text as typed: for a label that reads no markup.
std::string HandleChatLabel(const MSG::MsgTalkContent& talk);

}  // namespace ChatTool

}  // namespace wm
