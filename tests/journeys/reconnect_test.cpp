/*
 * Breaks the connection to the sandbox in different ways and checks where the client ends up: back
 * in the world, or at the login. Each test first reaches the village, so that no scene switch is
 * under way when the line is cut. Counts in the wire log tell a resumed session from a fresh
 * login.
 */
#include "app/game_process_mgr.h"
#include "login/login_mgr.h"
#include "login/process/login_info_module.h"
#include "login/process/login_reconnect_module.h"
#include "sandbox/roles/access_tokens.h"
#include "support/game/journey.h"
#include "support/log_check.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

// Made to be polled: it starts the switch to the first scene itself if the client still stands in
// the login stage. The check for a running switch keeps later polls from starting it again.
bool ReachVillage() {
    StageMgr& stages = StageMgr::Instance();
    if (stages.IsInGameStage(eGameStage::eGS_Login) && !stages.IsInSwitchStage()) {
        stages.SwitchScene(SceneConfigMgr::Instance().GetFirstConfig());
    }
    return stages.IsMainSceneAndNoInSwitching();
}

TEST_F(Journey, Reconnect) {
    EnterWorld();
    WaitUntil("the village", ReachVillage);
    // Stalling before the drop holds the reconnection up long enough for the waiting window to be
    // seen.
    Server().Stall();
    Server().Drop();
    WaitFor("WaitingUI");
    Server().Stall(false);
    WaitUntilGone("WaitingUI");
    Settle();
    // One entry from EnterWorld and one from the reconnection.
    EXPECT_EQ(Server().Wire().Count(MSG_PLAYER_ENTERWORLD), 2);
    EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main));

    // The tokens must be gone before the drop, so that the reconnection is the first to meet the
    // refusal.
    Server().Run([&] { sandbox::RevokeAccessTokens(Server()); });
    Server().Drop();
    WaitForLoginStage();
    EXPECT_FALSE(SavedLogin::Read().IsComplete());
    LogIn();
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    WaitUntil("the world", [] { return GameProcessMgr::Instance().IsEnterWorld(); });
}

TEST_F(Journey, Reconnect_AfterAReset) {
    EnterWorld();
    WaitUntil("the village", ReachVillage);
    Server().Abort();
    WaitUntil("the second entry", [&] { return Server().Wire().Count(MSG_PLAYER_ENTERWORLD) == 2; });
    Settle();
    EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main));
}

TEST_F(Journey, Reconnect_ToAGateThatIsDownKeepsTheLogin) {
    EnterWorld();
    WaitUntil("the village", ReachVillage);
    std::string states;
    LoginMgr::Instance().GetLoginModule<LoginReconnectModule>()->OnSwitchReconnStateAction.Add(
        nullptr,
        [&](eLoginReconnectState state) { states += std::to_string(static_cast<int>(state)) + " "; });
    // Refusing comes first; otherwise the client could reconnect before the gate is down.
    Server().Refuse(sandbox::ServerRole::Gate);
    Server().Drop();
    WaitForLoginStage();
    WaitFor("LoginUI");
    WaitUntilGone("WaitingUI");
    // The single request is the one from EnterWorld: returning to the login stage does not log in
    // again by itself.
    EXPECT_EQ(Server().Wire().Count(MSG_CLIENT_HALVOR_LOGIN_REQ), 1);
    // A connection lost during the attempt only ends it; the next entry to the world resets the state.
    EXPECT_EQ(states, "1 ");
}

TEST_F(Journey, Reconnect_ToASilentGateGivesUp) {
    EnterWorld();
    WaitUntil("the village", ReachVillage);
    // The empty handler swallows the request, so the client gets no answer and has to give up by
    // its own timeout, which lies beyond the 9 seconds run below.
    Server().Override(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, [](sandbox::Session&, const Frame&) {});
    Server().Drop();
    RunFor(9);
    EXPECT_TRUE(IsShown("WaitingUI"));
    WaitFor("HalvorLoginUI");
}

}  // namespace
}  // namespace wm
