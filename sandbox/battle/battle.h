#pragma once

#include <functional>

#include "battle/fight_enums.h"
#include "engine/base/list.h"
#include "sandbox/server/session.h"

namespace MSG {
struct FightFinished;
struct MsgFightFinishReward;
struct MsgPetInfo;
}  // namespace MSG

// Battles of a role's team against one wild pet or a rival's line-up, and duels. See docs/battle.md.
namespace wm::sandbox {

/// A rival's pets in the order in which they come in; the battle's own copies.
using LineUp = List<Ref<MSG::MsgPetInfo>>;

bool IsInBattle(Session& session);

/// False when the role is in a battle already, or has no pet that can fight.
bool StartWildBattle(Session& session, std::uint32_t petCfgId, std::uint32_t level);

/// Against an NPC's line-up, fought by the role's team; `onFinished` hears how it ended. False also for an
/// empty line-up.
bool StartNpcBattle(Session& session, std::uint32_t npcCfgId, LineUp rivals,
                    std::function<void(Session&, ePlayerFightResult)> onFinished);

/// What a mode adds to a battle's end: `describeFinish` what it tells there, and `payWin`, given and
/// returned, the rewards of a victory in place of those of the pets beaten.
struct BattleEnd {
    std::function<void(Session&, ePlayerFightResult)> onFinished;
    std::function<void(Session&, ePlayerFightResult, MSG::FightFinished&)> describeFinish;
    std::function<Ref<MSG::MsgFightFinishReward>(Session&)> payWin;
};

/// Whether `StartTeamBattle` would start: the role is in no battle, the team has a pet that can fight and the
/// rival has a line-up.
bool CanStartTeamBattle(Session& session, const List<Ref<MSG::MsgPetInfo>>& team, const LineUp& rivals);

/// Against a rival's line-up in a room of the given type, fought by `team`: records of the role's pets, or
/// copies of them whose wounds the caller keeps or drops.
bool StartTeamBattle(Session& session, eFightRoomType roomType, List<Ref<MSG::MsgPetInfo>> team,
                     LineUp rivals, BattleEnd end);

/// Gives the items of two lists read side by side, skipping id 0, and adds them to the battle's reward.
void GiveRewardItems(Session& session, MSG::MsgFightFinishReward& reward, const List<std::uint32_t>& itemIds,
                     const List<std::uint32_t>& numbers);

/// Fresh copies of the role's pets of a mode's saved team, in its order, for a bout that leaves no wound.
List<Ref<MSG::MsgPetInfo>> BoutTeam(Session& session, const List<std::uint64_t>& petIds);

/// A copy whose hit points and skills' uses are its own.
Ref<MSG::MsgPetInfo> BattleCopy(const MSG::MsgPetInfo& pet);

/// A duel between two roles online, whose sessions then share one battle (duel_battle.h). False when either
/// is in a battle already or has no pet that can fight.
bool StartDuel(Session& challenger, Session& challenged);

}  // namespace wm::sandbox
