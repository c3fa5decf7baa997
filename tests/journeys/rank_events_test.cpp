/*
 * Plays two rank races through their windows and checks screens, client managers and the sandbox's
 * wire log against one another. The first test claims a catch goal, reopens the window without a
 * new request and trades two pets in the spender race. The second wins the catch race, lets it run
 * out and collects the prize from the mail. Both need the activity level reached and the unlock
 * popup closed before a race can be opened.
 */
#include "activities/events/rank_pay_exchange_ui.h"
#include "activities/events/rank_reward_mgr.h"
#include "items/currency/currency_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/activity/mail.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/server/wire_log.h"
#include "social/mail/mail_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr int kActivityLevel = 8;
constexpr std::string_view kTabs = "ActivityUI/TabContainer/TabScrollView/Grid/TabButton";
constexpr char kCatch[] = "RankCatchPetContainer/InfoContainer/";
constexpr char kExchangeList[] = "RankPayExchangeUI/LeftContainer/PetScrollView/Grid";

// Tab(14) gives the path ending in "Grid/TabButton14".
std::string Tab(int type) {
    return std::string(kTabs) + std::to_string(type);
}

class RankEventsJourney : public Journey {
protected:
    // Settles first, so that a request still on its way is counted too. The count is a total for
    // the log and not the number since the last call: a second expectation of 1 means that nothing
    // more was sent.
    int Sent(MsgTypes type) {
        Settle();
        return Server().Wire().Count(type);
    }

    // Starts from the world's main screen with no activity window open. The wait for row 100001
    // means that the standings are listed, not merely that the tab is open.
    void OpenCatchRace() {
        WaitFor("WelfareButton");
        Tap("WelfareButton");
        WaitFor("ActivityUI");
        Tap(Tab(1));
        WaitFor(std::string(kCatch) + "RankContainer/RankScrollView/Grid/100001");
    }

    static bool HasPet(std::uint64_t petId) { return PetMgr::Instance().GetPetInfoByPetId(petId) != nullptr; }

    static std::uint64_t Diamonds() {
        return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
    }

    static bool HasLetter(std::string_view title) {
        // The letter is looked for by its exact title, since its id is not known to the test.
        for (const auto& [id, mail] : MailMgr::Instance().GetAllMail()) {
            if (mail->mailInfo->title == title) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(RankEventsJourney, RankEvents) {
    EnterWorld();
    ReachLevel(kActivityLevel);
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    Gm("rankcatch 60");
    Gm("addpet 7 5 8");
    ShootEveryAction();

    // The catch race: the first three wear medals, and the player's own place stands under the list.
    OpenCatchRace();
    EXPECT_EQ(Sent(MSG_RANK_CATCHPET_INFO_REQ), 1);
    EXPECT_TRUE(IsShown(std::string(kCatch) +
                        "RankContainer/RankScrollView/Grid/100001/RankIndexContainer/Top3RankSprite"));
    EXPECT_NE(TextOf(std::string(kCatch) + "PlayerInfoContainer/MyRankWidget/RankLabel"), "");

    // 60 catches reach the goal of 50, which is claimed once however often it is tapped.
    Tap(std::string(kCatch) + "TabContainer/Tab2Button");
    // The row's name tells its state: it starts with 1 while the reward can be claimed and with 3
    // once it is taken, so 100999950 becomes 300999950.
    const std::string goal =
        std::string(kCatch) + "RewardContainer/RewardScrollView/Grid/100999950/ButtonContainer/GetButton";
    WaitFor(goal);
    Tap(goal);
    WaitUntil("the goal of 50", [] { return RankRewardMgr::Instance().IsGetCatchPetRwd(2); });
    EXPECT_EQ(Sent(MSG_RANK_CATCHPET_GETREWARD_REQ), 1);
    WaitFor(std::string(kCatch) + "RewardContainer/RewardScrollView/Grid/300999950");

    // The closed window kept the page as it was left, on its goals; within the minute the standings come from
    // what the client kept.
    Tap("ActivityUI/BackContainer/BackButton");
    WaitUntilGone("ActivityUI");
    RunFor(2);
    Tap("WelfareButton");
    WaitFor("ActivityUI");
    EXPECT_TRUE(IsShown(std::string(kCatch) + "RewardContainer/RewardScrollView/Grid/300999950"));
    Tap(std::string(kCatch) + "TabContainer/Tab1Button");
    WaitFor(std::string(kCatch) + "RankContainer/RankScrollView/Grid/100001");
    // Still the one request from the first opening, as Sent counts the whole log.
    EXPECT_EQ(Sent(MSG_RANK_CATCHPET_INFO_REQ), 1);
    Tap("ActivityUI/BackContainer/BackButton");
    WaitUntilGone("ActivityUI");

    // The spender race's exchange hands in exactly the two pets picked.
    WaitFor("ActivityButton");
    Tap("ActivityButton");
    WaitFor("ActivityUI");
    Tap(Tab(14));
    WaitFor("RankPayContainer/InfoContainer/ValueContainer/ExchangeButton");
    Tap("RankPayContainer/InfoContainer/ValueContainer/ExchangeButton");
    WaitFor(kExchangeList);
    const Handle<Node> list = Find(kExchangeList);
    // Stops the test here if the list is short, because the taps below use children 0 and 2.
    ASSERT_GE(list->ChildCount(), 3);
    Tap(list->Child(0));
    Tap(list->Child(2));
    Settle();
    // Read before the exchange is tapped: the wait below watches for these two pet ids to leave
    // PetMgr.
    const List<RankPayExchangePetInfo> picked = RankPayExchangeUI::Instance().GetSelection();
    ASSERT_EQ(picked.Count(), 2);
    // With 6 pets stored, 4 must remain. Together with the two ids being gone, this shows that no
    // third pet was taken.
    const int stored = PetMgr::Instance().GetBagAllPetInfo().Count();
    Tap("RankPayExchangeUI/RightContainer/ExchangeButton");
    WaitUntil("the exchange",
              [&picked] { return !HasPet(picked[0].PetObjId) && !HasPet(picked[1].PetObjId); });
    EXPECT_EQ(PetMgr::Instance().GetBagAllPetInfo().Count(), stored - 2);
    EXPECT_EQ(Sent(MSG_RANK_PAY_EXCHANGE_REQ), 1);
}

// A race cut short ends by itself when its time comes: the first place's prize comes by letter and is taken
// from it, and the next round counts afresh.
TEST_F(RankEventsJourney, RankEvents_ARaceEndsAndPaysItsFirstPlaceByLetter) {
    // The balance must rise by exactly this much, so the prize set in the sandbox and this number
    // have to change together.
    constexpr std::uint64_t kFirstPlaceDiamonds = 300;
    EnterWorld();
    ReachLevel(kActivityLevel);
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    Gm("rankcatch 500");
    OpenCatchRace();
    EXPECT_EQ(TextOf(std::string(kCatch) + "PlayerInfoContainer/MyRankWidget/RankLabel"), "1");
    Shot("race_first_place");
    Tap("ActivityUI/BackContainer/BackButton");
    WaitUntilGone("ActivityUI");

    // The letter must be absent right after the command, and running for 6 then outlasts the 5
    // given here.
    Gm("raceend 5");
    EXPECT_FALSE(HasLetter("The catch race is over")) << "the race runs on for a while";
    RunFor(6);
    WaitUntil("the prize letter", [] { return HasLetter("The catch race is over"); });
    // The count was raised by the 500 catches above, so zero shows that the new round has begun on
    // the client.
    EXPECT_EQ(RankRewardMgr::Instance().GetCatchPetNumber(), 0U);

    // Taken before the letter's reward is tapped, so that only the prize lies between the two
    // readings: 1000 must become 1300.
    const std::uint64_t diamonds = Diamonds();
    Tap("MainIconUI/MailButton");
    WaitFor("MailUI");
    Settle();
    EXPECT_TRUE(Shows("took place 1"));
    Shot("race_letter");
    Tap("MailUI/RightContainer/DownContainer/RewardButton");
    WaitFor("MailUI/RightContainer/DownContainer/GetRewardSprite");
    WaitUntil("the prize", [diamonds] { return Diamonds() == diamonds + kFirstPlaceDiamonds; });
}

}  // namespace
}  // namespace wm
