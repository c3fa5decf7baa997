/*
 * Leads a fresh role through two guides and then runs the same test again with the role it saved.
 * The first pass registers an account, creates a role, sees the welcome guide start by itself,
 * skips it, and starts the bag guide by hand. The second pass takes the early branch, where the
 * welcome guide must count as complete and its trigger must start nothing.
 */
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

constexpr std::uint32_t kWelcomeGuide = 1;
constexpr std::uint32_t kBagGuide = 2;

class GuideJourney : public test::Journey {
protected:
    // Counts the finish requests on the sandbox's wire, so it shows what the client sent and not
    // what the guide module believes.
    std::uint32_t Reported() { return Server().Wire().Count(MSG_GUIDE_TYPE_FINISH_REQ); }

    static NormalGuideModule& Module() { return *GuideMgr::Instance().GetGuideModule<NormalGuideModule>(); }

    void EnterAsNewRole() {
        Sandbox().Web().Configure([](sandbox::WebSettings& settings) { settings.announcements.clear(); });
        Sandbox().GetAccounts().Register(kAccount, kPassword);
        StartToLogin();
        // With the SDK switched on, the account step is left out and the start button is awaited
        // directly.
        if (!Config().useSdk) {
            LogIn();
        }
        WaitFor("LoginUI");
        Tap("LoginUI/StartButton");
        CreateRole();
        ChooseStarter("FireButton");
    }
};

using Journey = GuideJourney;

// A new role is led step by step from the moment the HUD shows; the skip ends a guide; a guide counts as
// done once it has started, also after a restart.
TEST_F(Journey, Guide) {
    // True in the rerun started at the end of this test. The branch returns early, so the rerun
    // does not start another one.
    if (RestoreSavedRole()) {
        EnterWorld();
        WaitFor("MainIconUI");
        EXPECT_TRUE(GuideMgr::Instance().IsGuideTypeComplete(kWelcomeGuide));
        Module().CheckGuideTriggerEvent(eGuideTriggerType::eGTT_CreateRole, 0);
        Settle();
        EXPECT_FALSE(Module().IsGuiding()) << "a finished guide does not come back";
        return;
    }
    EnterAsNewRole();
    ShootEveryAction();
    WaitForText("Welcome to Willowbrook, Robin!");
    EXPECT_TRUE(IsShown("GuideUI/Background"));
    EXPECT_EQ(Reported(), 1U) << "the welcome, as it starts";
    TapGuideAnywhere();

    WaitForText("Your quest is traced here");
    EXPECT_TRUE(IsShown("GuideUI/ButtonContainer/GuideButtonParent/QuestWidget")) << "the trace, lit";
    Tap("GuideUI/PassGuideButton");
    WaitUntilGone("GuideUI/TalkWidget");
    EXPECT_FALSE(Module().IsGuiding());

    // As the game master's console starts one: each press goes through to the control itself.
    Module().GuideHandle(kBagGuide);
    WaitForText("Open it here");
    EXPECT_FALSE(IsShown("GuideUI/ButtonContainer/GuideButtonParent/QuestWidget"))
        << "the skipped step's copy";
    Tap("GuideUI/ButtonContainer/GuideButtonParent/BagButton");
    WaitFor("BagUI");
    WaitForText("kept on this page");
    Tap("GuideUI/ButtonContainer/GuideButtonParent/TabButton1");
    WaitForText("Take the tonic");
    Tap("GuideUI/ButtonContainer/GuideButtonParent/BackButton");
    WaitUntilGone("BagUI");
    WaitUntil("the bag guide to end", [] { return !Module().IsGuiding(); });
    WaitUntilGone("GuideUI/Background");
    EndPictures();

    // Comes last, because the rerun expects a role whose welcome guide has already started. The
    // report of the inner run becomes this test's failure message.
    const test::Rerun run = RerunWithSavedRole();
    EXPECT_TRUE(run.hasPassed) << run.report;
}

}  // namespace
}  // namespace wm
