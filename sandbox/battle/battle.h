#pragma once

#include <functional>

#include "battle/fight_enums.h"
#include "engine/base/list.h"
#include "sandbox/server/session.h"

namespace MSG {
struct FightFinished;
struct MsgPetInfo;
}  // namespace MSG

// Battles of a role's team against one wild pet or an NPC's lead pet, and duels. See docs/battle.md.
namespace wm::sandbox {

bool IsInBattle(Session& session);

/// False when the role is in a battle already, or has no pet that can fight.
bool StartWildBattle(Session& session, std::uint32_t petCfgId, std::uint32_t level);

/// Against the lead pet of an NPC's line-up; `onFinished` hears how it ended.
bool StartNpcBattle(Session& session, std::uint32_t npcCfgId, Ref<MSG::MsgPetInfo> rival,
                    std::function<void(Session&, ePlayerFightResult)> onFinished);

/// Against a scripted rival's lead pet, in a room of the given type. `describeFinish` adds what the mode
/// tells in the battle's end.
bool StartRoomBattle(
    Session& session, eFightRoomType roomType, Ref<MSG::MsgPetInfo> rival,
    std::function<void(Session&, ePlayerFightResult)> onFinished,
    std::function<void(Session&, ePlayerFightResult, MSG::FightFinished&)> describeFinish = nullptr);

/// The same, fought by `team` in place of the role's team: records of the role's pets, or copies of them
/// whose wounds the caller keeps.
bool StartTeamBattle(Session& session, eFightRoomType roomType, List<Ref<MSG::MsgPetInfo>> team,
                     Ref<MSG::MsgPetInfo> rival,
                     std::function<void(Session&, ePlayerFightResult)> onFinished);

/// A duel between two roles online, whose sessions then share one battle (duel_battle.h). False when either
/// is in a battle already or has no pet that can fight.
bool StartDuel(Session& challenger, Session& challenged);

}  // namespace wm::sandbox
