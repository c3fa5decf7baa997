/*
 * Breaks one thing on the way into the game, or one scene change inside it, and checks which box
 * the player gets and where its buttons lead. The fault goes in through the config, a canned web
 * answer, a host fault, the SDK or the asset resolver, mostly before the client starts so that its
 * first attempt meets it. Yes makes the client try again, so the cause has to be gone by then for
 * the login stage to follow.
 */
#include <thread>

#include "assets/asset_bundle_const.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/application.h"
#include "sandbox/sandbox.h"
#include "sandbox/sdk/sdk_host.h"
#include "support/game/journey.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kUnreachable[] = "The server cannot be reached";

TEST_F(Journey, DeadEnds_TheBackEndIsDown) {
    test::AllowErrors("127.0.0.1:1");
    Config().backEndUrl = "http://127.0.0.1:1";
    Start();
    WaitForText(kUnreachable);
    Shot("unreachable");
    Tap("ConfirmBoxUI/YesButton");
    // Without this wait the next one could be met by the first box, before the retry has failed in
    // its turn.
    WaitUntilGone("ConfirmBoxUI");
    WaitForText(kUnreachable);
    Tap("ConfirmBoxUI/NoButton");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Journey, DeadEnds_TheBackEndAnswersGarbage) {
    const std::pair<const char*, const char*> garbage[] = {
        {"client-state", "<html>Welcome to our hotel network</html>"},
        {"language", R"({"code":0,"message":"","data":{"languageCode":0}})"},
        {"res-url", R"({"code":0,"message":"","data":[]})"},
        {"version", R"({"code":0,"message":"","data":{"latestVersion":2,"updateTag":2,"resNumber":1}})"},
    };
    for (const auto& [endpoint, answer] : garbage) {
        Sandbox().Web().Override(endpoint, answer);
    }
    Sandbox().Resources().Put("PreMessage.txt", "<html>Not here</html>");
    StartInstalled();
    // Each round mends a single endpoint, and the retry then runs into the next bad one. The list
    // therefore has to keep the order in which the client depends on the answers: client-state,
    // language, res-url, version.
    for (const auto& [endpoint, answer] : garbage) {
        WaitForText(kUnreachable);
        const int requests = Sandbox().Web().Requests(endpoint).Count();
        // In the first round both sides are the same pointer, so comparing addresses is enough.
        // client-state is tried five times before the box shows, the others once.
        EXPECT_EQ(requests, endpoint == garbage[0].first ? 5 : 1) << endpoint;
        Sandbox().Web().Override(endpoint, std::nullopt);
        Tap("ConfirmBoxUI/YesButton");
        WaitUntilGone("ConfirmBoxUI");
    }
    WaitForLoginStage();
}

// A reply without its record is a failed one, however well it is formed, and never a choice of edition.
TEST_F(Journey, DeadEnds_TheClientStateComesWithoutItsRecord) {
    Sandbox().Web().Override("client-state", R"({"code":0,"message":"","data":"main"})");
    StartInstalled();
    WaitForText(kUnreachable);
    EXPECT_EQ(Sandbox().Web().Requests("client-state").Count(), 5);
}

// This one waits out a real time limit.
TEST_F(Journey, DeadEnds_TheBackEndNeverAnswers) {
    test::AllowErrors("127.0.0.1");
    Sandbox().Web().Host().SetFault(sandbox::WebFault::Stall, "language", 1);
    StartInstalled();
    WaitForText(kUnreachable);
    Tap("ConfirmBoxUI/YesButton");
    WaitForLoginStage();
}

TEST_F(Journey, DeadEnds_TheResourceServerIsDown) {
    test::AllowErrors("503");
    sandbox::HttpHost& resources = Sandbox().Resources().Host();
    resources.SetFault(sandbox::WebFault::Refuse);
    const auto listRequests = [&] {
        return resources.Requests(AssetBundleConst::LZMAASSETBUNDLEINFOFILE).Count();
    };
    // The bundle list is asked for again at once, so the clock stands still until the server is back.
    const std::jthread serverComesBack([&](const std::stop_token& stop) {
        // Polls by the real clock on its own thread. If the test returns early, the destructor of
        // jthread asks for a stop and joins, which ends this loop.
        while (!stop.stop_requested() && listRequests() < 3) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        resources.ClearFaults();
    });
    Start();
    WaitFor("PrivacyUI");
    Tap("PrivacyUI/ConsentButton");
    WaitFor("HotUpdateUI");
    // More than three is fine, as another request can slip in between the third being counted and
    // the faults being cleared.
    EXPECT_GE(listRequests(), 3);
    EXPECT_FALSE(IsShown("ConfirmBoxUI"));
}

TEST_F(Journey, DeadEnds_TheSdkFailsToStart) {
    test::AllowErrors("SDK");
    Config().useSdk = true;
    Sdk().Fail(sandbox::kSdkInit);
    StartInstalled();
    WaitFor("ConfirmBoxUI");
    Tap("ConfirmBoxUI/YesButton");
    WaitForLoginStage();
    EXPECT_EQ(Sdk().Requests(sandbox::kSdkInit).Count(), 2);
}

TEST_F(Journey, DeadEnds_ALayoutIsMissing) {
    test::AllowErrors("WaitingUI");
    StartInstalled();
    bool isLost = true;
    // The resolver reads isLost through a reference on each call, so clearing the flag below mends
    // the bundle without setting another resolver.
    Assets::SetResolver(
        [&isLost, open = Assets::FolderResolver(WM_CONTENT_DIR "/bundles")](const std::string& name) {
            return isLost && name == "ui/waitingui" ? nullptr : open(name);
        });
    WaitForText("A part of the game could not be loaded");
    isLost = false;
    Tap("ConfirmBoxUI/YesButton");
    WaitForLoginStage();
}

TEST_F(Journey, DeadEnds_ASceneIsMissing) {
    EnterWorld();
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Main, "Nowhere");
    WaitForText("This place could not be loaded");
    WaitForLoginStage();
    test::ExpectError("Nowhere");
    Tap("ConfirmBoxUI/OkButton");
    WaitFor("HalvorLoginUI");
}

}  // namespace
}  // namespace wm
