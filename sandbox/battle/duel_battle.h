#pragma once

#include <array>
#include <optional>

#include "protocol/battle/fight_command.pb.h"
#include "sandbox/battle/battle_state.h"

// A duel between two roles online: one battle that both sessions share, in which the challenger is camp A and
// the challenged camp B. Each side fights with a copy of its lead pet, by skills; running away or
// surrendering gives the duel up, and so does leaving the world.
namespace wm::sandbox {

struct DuelRoom {
    enum Side : int { kChallenger, kChallenged };

    std::array<int, 2> sessionIds{};
    std::array<bool, 2> entered{};
    std::array<std::optional<MSG::FightCommand>, 2> commands;
    std::array<bool, 2> shown{};
};

// The battle's handlers hand a duel's requests to these.
void OnDuelEntered(Session& session, const Ref<Battle>& battle);
void OnDuelCommand(Session& session, const Ref<Battle>& battle, const MSG::FightCommand& command);
void OnDuelShown(Session& session, const Ref<Battle>& battle);
/// Both sides see what either says.
void OnDuelEmoji(GameServer& server, const Ref<Battle>& battle, const MSG::MsgFightSendEmojiRes& said);

}  // namespace wm::sandbox
