#include "engine/gui/controls/input_field.h"
#include "protocol/system/report_bug.pb.h"
#include "sandbox/features/report_bug.h"
#include "sandbox/sandbox.h"
#include "social/settings/redeem_code_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

class Services : public Journey {
protected:
    void OpenServices() {
        WaitFor("PlayerHeadUI/HeadButton");
        Tap("PlayerHeadUI/HeadButton");
        WaitFor("SettingUI");
        Tap("SettingUI/TabButton2");
        WaitFor("SettingUI/RedeemCodeButton");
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

    // The window hands the code to the web back end as typed, and closes.
    Type("RedeemCodeUI/CodeInput", "WELCOME");
    Tap("RedeemCodeUI/YesButton");
    WaitUntilGone("RedeemCodeUI");
    WaitUntil("the back end has the code",
              [this] { return !Sandbox().Web().Requests("present-code").empty(); });
    EXPECT_EQ(Sandbox().Web().Requests("present-code").back().At("presentCode"), "WELCOME");

    // The game server's replies are shown with the window closed: rewards once, then a refusal.
    Redeem("WILDMERE", "500");
    WaitFor("RewardUI");
    Shot("redeem_reward");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    Redeem("WILDMERE", "You have already received this gift.");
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
