#include "battle/fight_mgr.h"
#include "pvp/duels/invite_pvp_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint64_t kJuniper = 900000001;

// No trainer card offers a duel yet, so the invitations go out as its button would send them.
TEST_F(Journey, Duel) {
    EnterWorld();
    ShootEveryAction();
    InvitePvpMgr::Instance().InvitePlayer(kJuniper);
    WaitForText("Your challenge is on its way.");
    WaitForText("Juniper turned your challenge down.");
    EXPECT_FALSE(FightMgr::Instance().IsInFight());

    RunFor(3);
    InvitePvpMgr::Instance().InvitePlayer(kJuniper);
    FightUntilTheResult();
    LeaveBattle();
}

}  // namespace
}  // namespace wm
