#include "battle/fight_mgr.h"
#include "support/game/journey.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint64_t kJuniper = 900000001;
constexpr char kDuel[] = "ProxyPlayerNewInfoUI/ButtonContainer/FightButton";

// His card opens as when a list's row asks for his details; the card's duel button sends the invitations.
TEST_F(Journey, Duel) {
    EnterWorld();
    ShootEveryAction();
    ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(kJuniper);
    WaitFor(kDuel);
    Tap(kDuel);
    WaitForText("Your challenge is on its way.");
    WaitForText("Juniper turned your challenge down.");
    EXPECT_FALSE(FightMgr::Instance().IsInFight());

    // The button rests until the invitation's reply.
    RunFor(3);
    Tap(kDuel);
    FightUntilTheResult();
    LeaveBattle();
}

}  // namespace
}  // namespace wm
