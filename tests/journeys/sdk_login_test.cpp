/*
 * Logs a new role in through the SDK and buys a product, with the sandbox standing in for the SDK
 * and the web back end. The SDK must be switched on in the config before the game starts.
 */
#include "app/game_process_mgr.h"
#include "sandbox/sandbox.h"
#include "sandbox/sdk/sdk_host.h"
#include "sdk/sdk_mgr.h"
#include "support/game/journey.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, SdkLogin) {
    Config().useSdk = true;
    StartToLogin();
    WaitFor("NoticeUI");
    Tap("NoticeUI/CloseButton");
    WaitFor("LoginUI");
    EXPECT_EQ(Sdk().Requests(sandbox::kSdkLogin).Count(), 1);
    EXPECT_EQ(Server().Wire().Count(MSG_CLIENT_HALVOR_LOGIN_REQ), 0);
    Tap("LoginUI/StartButton");

    WaitFor("SelectRoleUI");
    Tap("SexContainer/LeftButton");
    Tap("SexContainer/NextButton");
    Tap("AvatarContainer/ConfirmButton");
    Tap("NameContainer/DiceButton");
    Tap("NameContainer/StartButton");
    WaitUntil("the enter-world message", [] { return GameProcessMgr::Instance().IsEnterWorld(); });
    Settle();

    WebParams paid;
    Sandbox().Web().OnOrderPaid([&](const WebParams& order) { paid = order; });
    // Empty until the callback runs, so the wait can tell a purchase still open from one that has
    // failed.
    std::optional<bool> result;
    RunFor(5);
    SDKMgr::Instance().Pay(1, [&](bool success) { result = success; });
    WaitUntil("the purchase", [&] { return result.has_value(); });
    EXPECT_TRUE(*result);
    EXPECT_EQ(paid.Get("productId"), "1");
    EXPECT_EQ(paid.Get("serverId"), "1");
    // The log is read last, so that it covers both the login and the purchase.
    EXPECT_FALSE(Contains(test::LoggedText(), Sdk().sessionToken));
}

}  // namespace
}  // namespace wm
