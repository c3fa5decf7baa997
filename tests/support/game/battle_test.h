#pragma once

#include "battle/fight_enums.h"
#include "protocol/battle/fight_begin.pb.h"
#include "support/game/window_test.h"

namespace wm::test {

/// A `WindowTest` whose player stands in the meadow, ready for a battle.
class BattleTest : public WindowTest {
protected:
    static constexpr std::uint64_t kWildPetId = 100;

    BattleTest();

    /// The player's pets 1 and 2 against a wild one.
    static MSG::FightBegin WildBegin();

    /// Runs the entrance and confirms it, so that the room has its modules and the opening has begun.
    void EnterBattle(const MSG::FightBegin& begin = WildBegin());

    void SwitchState(eFightRoomState state);
};

}  // namespace wm::test
