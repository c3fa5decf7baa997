/*
 * Sends gift codes and bug reports from the settings window and checks them at both ends: the
 * texts and rewards the player sees, and what the web back end and the game server received. Each
 * test first tries input that the window itself turns away, then input that it sends.
 */
#include "engine/gui/controls/input_field.h"
#include "items/item_mgr.h"
#include "protocol/system/report_bug.pb.h"
#include "sandbox/features/report_bug.h"
#include "sandbox/sandbox.h"
#include "social/settings/redeem_code_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kLanternSeed = 100000;

class Services : public Journey {
protected:
    void OpenServices() {
        OpenSettings();
        Tap("SettingUI/TabButton2");
        WaitFor("SettingUI/RedeemCodeButton");
        Settle();
    }

    // Works whether the window is closed, as after a code that was sent, or still open, as after
    // one it turned away. The code must be one that the window accepts, since it stays open on a
    // refusal and the wait for it to go would fail.
    void RedeemInWindow(const std::string& code) {
        if (!IsShown("RedeemCodeUI")) {
            Tap("SettingUI/RedeemCodeButton");
            WaitFor("RedeemCodeUI");
        }
        Type("RedeemCodeUI/CodeInput", code);
        Tap("RedeemCodeUI/YesButton");
        WaitUntilGone("RedeemCodeUI");
        Settle();
    }

    void Redeem(const std::string& code, std::string_view answer) {
        RedeemCodeMgr::Instance().SendRedeemCodeReq(code);
        WaitForText(answer);
        Settle();
    }
};

TEST_F(Services, RedeemCodes) {
    EnterWorld();
    OpenServices();
    Tap("SettingUI/RedeemCodeButton");
    WaitFor("RedeemCodeUI");
    Tap("RedeemCodeUI/YesButton");
    WaitForText("Type a gift code first.");
    Type("RedeemCodeUI/CodeInput", std::string(100, 'W'));
    Tap("RedeemCodeUI/YesButton");
    WaitForText("That code is too long.");
    EXPECT_TRUE(IsShown("RedeemCodeUI"));

    // The web back end takes the code as typed and hands it to the game server, whose reply brings the gift.
    const std::uint32_t seeds = ItemMgr::Instance().GetItemNumber(kLanternSeed);
    // The refusals' hints fade first.
    RunFor(3);
    // The field still holds the 100 letters refused above. Typing replaces them, as the code that
    // reaches the back end shows.
    RedeemInWindow("WELCOME");
    WaitForText("1000");
    WaitFor("RewardUI");
    EXPECT_TRUE(Shows("Lantern Seed"));
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kLanternSeed), seeds + 5);
    EXPECT_EQ(Sandbox().Web().Requests("present-code").back().At("presentCode"), "WELCOME");
    Shot("redeem_reward");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    RedeemInWindow("WELCOME");
    WaitForText("You have already received this gift.");

    // The back end refuses a code that it does not know, in its own box.
    RedeemInWindow("NOSUCHGIFT");
    WaitForText("There is no such gift code.");
    EXPECT_FALSE(IsShown("RedeemCodeUI")) << "the window closed as the code went";
    Shot("redeem_refused");
    Tap("ConfirmBoxUI/OkButton");
    // Both tries of WELCOME reached the game server, the second only to be refused there.
    // NOSUCHGIFT stopped at the back end, so three codes sent make two replies.
    EXPECT_EQ(Server().Wire().Count(MSG_REDEEMCODE_RES), 2);

    // The game server's own request, which no window sends, is answered the same way.
    Redeem("WILDMERE", "500");
    WaitFor("RewardUI");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    Redeem("WILDMERE", "You have already received this gift.");
    // Case counts: the code just redeemed is unknown in small letters, rather than already
    // received.
    Redeem("wildmere", "There is no such gift code.");
}

TEST_F(Services, ReportBug) {
    EnterWorld();
    OpenServices();
    Tap("SettingUI/ReportBugButton");
    WaitFor("ReportBugUI");
    Type("ReportBugUI/CodeInput", "\xC3\xA9\xC3\xA9\xC3\xA9");
    Tap("ReportBugUI/YesButton");
    WaitForText("Please tell us a little more.");
    Type("ReportBugUI/CodeInput", std::string(201, 'x'));
    Tap("ReportBugUI/YesButton");
    WaitForText("Please keep the report shorter.");
    // Neither the short report nor the one of 201 letters left the client.
    EXPECT_EQ(Server().Wire().Count(MSG_REPORT_BUG_REQ), 0);

    const std::string report = "The ferry left without me at dusk.";
    Type("ReportBugUI/CodeInput", report);
    Tap("ReportBugUI/YesButton");
    WaitUntilGone("ReportBugUI");
    Settle();
    Server().Run([&] { EXPECT_EQ(Server().State<sandbox::BugReports>().texts.back(), report); });

    // Closing empties the field for the next report.
    Tap("SettingUI/ReportBugButton");
    WaitFor("ReportBugUI");
    EXPECT_EQ(Get<InputField>("ReportBugUI/CodeInput")->Value(), "");
}

}  // namespace
}  // namespace wm
