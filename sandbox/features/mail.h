#pragma once

#include <string>

#include "sandbox/roles/role.h"
#include "sandbox/server/game_server.h"

namespace MSG {
struct MailInfo;
struct MailThingInfo;
}  // namespace MSG

namespace wm::sandbox {

/// The attachments that the post office pays out when a letter is taken.
enum class MailThing : std::uint32_t {
    Gold = 1,
    Diamond = 2,
    Item = 6,
    LeagueStorePoint = 13,
};

/// `param1` is the amount, or for an item its id with the count in `param2`.
Ref<MSG::MailThingInfo> MakeMailThing(MailThing kind, std::uint32_t param1, std::uint32_t param2 = 0);

/// Posts a letter to the role, online or not; one who is online is told of it at once.
void SendLetter(GameServer& server, Role& role, std::string title, std::string content,
                List<Ref<MSG::MailThingInfo>> things);

/// The letters kept for the role, online or not, oldest first.
const List<Ref<MSG::MailInfo>>& LettersOf(Role& role);

}  // namespace wm::sandbox
