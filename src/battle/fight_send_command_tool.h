#pragma once

#include "battle/fight_enums.h"
#include "engine/base/ref.h"

namespace MSG {
struct FightBallCommandParam;
}

namespace wm {

/// Sends the player's choices. Outside a battle nothing is sent.
class FightSendCommandTool {
public:
    static void UseBattleCommand(std::uint32_t fightPos, std::uint32_t skillIndex, std::uint32_t targetPos);
    static void ChangePetCommand(std::uint32_t fightPos, std::uint32_t bagPos);
    /// `targetPos` is a bag position for an item used on an own pet, and a fight position for a ball.
    static void UseItemCommand(std::uint32_t fightPos, std::uint32_t itemId, std::uint32_t targetPos,
                               std::uint32_t skillIndex,
                               const Ref<MSG::FightBallCommandParam>& ballParam = nullptr);
    static void RunAway();
    static void Surrender();

    static void SendFightUseCommandMsg(eFightCommandType type, std::uint32_t fightPos,
                                       std::uint32_t targetPos, std::uint32_t param1 = 0,
                                       std::uint32_t param2 = 0,
                                       const Ref<MSG::FightBallCommandParam>& ballParam = nullptr);

    /// The pet that takes a fainted one's place.
    static void ChooseDeathPet(std::uint32_t fightPos, std::uint32_t bagPos);
};

}  // namespace wm
