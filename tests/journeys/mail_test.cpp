/*
 * Reads, takes and deletes mail until the box is empty, then leaves one letter on the server and
 * runs the same test again with the saved role to see that it lasted. The mail manager's list
 * tells when the server's answers have arrived, and the next tap waits for that.
 */
#include "protocol/activity/mail.pb.h"
#include "social/mail/mail_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kRedPoint[] = "MainIconUI/MailButton/RedSprite";

int MailCount() {
    return MailMgr::Instance().GetAllMail().Count();
}

TEST_F(Journey, Mail) {
    const auto OpenMailbox = [this] {
        WaitFor("MainIconUI/MailButton");
        Tap("MainIconUI/MailButton");
        WaitFor("MailUI");
        Settle();
    };
    // True in the second run, which the end of this test starts. It checks the one letter and
    // returns, and so does not start a third.
    if (RestoreSavedRole()) {
        EnterWorld();
        OpenMailbox();
        // Only the letter sent last is left on the server.
        EXPECT_EQ(MailCount(), 1);
        EXPECT_TRUE(Shows("A letter from the ranger"));
        return;
    }
    EnterWorld();
    WaitFor(kRedPoint);
    Shot("mail_red_point");

    OpenMailbox();
    // The newest mail is selected, and so read.
    EXPECT_TRUE(Shows("Welcome, trainer!"));
    WaitUntil("the read mark", [] { return MailMgr::Instance().GetMailById("m1")->mailInfo->isReaded; });
    Tap("MailUI/RightContainer/DownContainer/RewardButton");
    WaitFor("MailUI/RightContainer/DownContainer/GetRewardSprite");
    Shot("mail_taken");

    Gm("sendmail 300");
    Gm("sendmail 400");
    // The role starts with two mails, so two more make four.
    WaitUntil("two more mails", [] { return MailCount() == 4; });
    Tap("MailUI/GetAllGiftButton");
    WaitFor("RewardUI");
    Shot("mail_take_all");
    RunFor(1);
    TapAt({0, -450});
    WaitUntilGone("RewardUI");

    Tap("MailUI/RightContainer/DownContainer/DeleteButton");
    WaitForText("Deleted");
    WaitUntil("one mail fewer", [] { return MailCount() == 3; });
    // The plain letter keeps its red point until it is read.
    const std::uint32_t letterSent = MailMgr::Instance().GetMailById("m2")->mailInfo->sendtime;
    // A row is named by a large number less its sending time, so newer mail has the smaller name.
    // A mail sent at 1700000000 is row 98299999999.
    Tap(Format("MailUI/LeftContainer/TopContainer/ScrollView/Grid/{0}/MailButton", 99999999999 - letterSent));
    WaitUntil("the letter read", [] { return !MailMgr::Instance().GetMailById("m2")->IsRedPoint(); });
    // Deletes read mail only, so the letter had to be read first.
    Tap("MailUI/DeleteAllButton");
    WaitUntil("an empty mailbox", [] { return MailCount() == 0; });
    Shot("mail_empty");
    EXPECT_FALSE(IsShown(kRedPoint));

    Tap("MailUI/DeleteAllButton");
    WaitForText("There is no read mail to delete.");
    Gm("sendmail");
    WaitUntil("a new letter", [] { return MailCount() == 1; });
    Shot("mail_letter");

    // Comes last, because the second run expects exactly what the steps above left on the server.
    const test::Rerun run = RerunWithSavedRole();
    EXPECT_TRUE(run.hasPassed) << run.report;
}

}  // namespace
}  // namespace wm
