/*
 * Starts the game against a back end that cannot be reached or answers nonsense, and checks that
 * the player can retry or quit. The sandbox's overrides must be in place before the start, since
 * the start-up requests follow at once.
 */
#include "engine/platform/application.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kUnreachable[] = "The server cannot be reached";

TEST_F(Journey, BadBackEnd_DownFromTheStart) {
    test::AllowErrors("");
    Config().backEndUrl = "http://127.0.0.1:1";
    Start();
    WaitForText(kUnreachable);
    Shot("unreachable");
    Tap("ConfirmBoxUI/YesButton");
    // The old box must be gone first, or the next wait would be met by its text instead of by a
    // second failure.
    WaitUntilGone("ConfirmBoxUI");
    WaitForText(kUnreachable);
    Tap("ConfirmBoxUI/NoButton");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Journey, BadBackEnd_EachStepCanBeRepeated) {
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
    // The array follows the order of the start-up steps. Each answer is mended before the retry,
    // so the next box belongs to the next endpoint.
    for (const auto& [endpoint, answer] : garbage) {
        WaitForText(kUnreachable);
        const int requests = Sandbox().Web().Requests(endpoint).Count();
        // The first endpoint is asked five times before the box appears, the later ones once.
        EXPECT_EQ(requests, endpoint == garbage[0].first ? 5 : 1) << endpoint;
        Sandbox().Web().Override(endpoint, std::nullopt);
        Tap("ConfirmBoxUI/YesButton");
        WaitUntilGone("ConfirmBoxUI");
    }
    WaitForLoginStage();
}

}  // namespace
}  // namespace wm
