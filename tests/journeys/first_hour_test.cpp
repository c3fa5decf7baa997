#include "activities/store/store_mgr.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "config/item_config.h"
#include "engine/gui/label.h"
#include "pets/pet_mgr.h"
#include "protocol/activity/store.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "social/friends/friend_mgr.h"
#include "support/game/journey.h"
#include "world/field/fishing/fish_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr Vec2 kBelowTheLines{0, -380};
constexpr char kTrace[] = "QuestUI/QuestWidget";
constexpr std::uint32_t kCatchQuest = 9;
constexpr char kStarter[] = "Brookle";
constexpr std::uint32_t kFriendsLevel = 8;
// A wanderer who asked to be friends before the function opened.
constexpr std::uint64_t kTobin = 900000002;
constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";
constexpr std::uint32_t kHomeAgain = 8;
constexpr std::uint32_t kTrainersQuest = 10;
constexpr std::uint32_t kNurseryQuest = 11;
constexpr std::uint32_t kPondQuest = 12;
// Kestrel's match, the first catch and Fern's treats grow the starter by one level at most.
constexpr std::uint32_t kStarterLevelAtRowan = 6;
// Rowan's quest pays three Oat Stars and Hollis's two Plum Stars, which a player feeds to his pet.
constexpr std::uint32_t kQuestTreatsExp = 3 * 100 + 2 * 600;

eQuestStatus StatusOf(std::uint32_t questId) {
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(questId);
    return quest ? quest->questStatus : eQuestStatus::eQS_None;
}

/// A new player's first hour, by taps alone: a picture before every tap, and no error in the log.
class FirstHourJourney : public test::Journey {
protected:
    void WaitForQuest(std::uint32_t questId, eQuestStatus status) {
        WaitOnTheRoad(Format("quest {0} in state {1}", questId, static_cast<int>(status)),
                      [&] { return StatusOf(questId) == status; });
        Settle();
    }

    void InstallAndRegister() {
        Start();
        AcceptAgreement();
        Download();
        CloseNotice();
        RegisterAccount();
        LogIn();
        WaitFor("LoginUI");
        Tap("LoginUI/StartButton");
        CreateRole();
        ChooseStarter("WaterButton");
    }

    void FollowTheWelcome() {
        WaitForText("Welcome to Willowbrook, Robin!");
        Shot("welcome");
        TapGuideAnywhere();
        WaitForText("Your quest is traced here");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/QuestWidget");
        TalkUntil("Greet Nurse Marigold.");
        WaitForQuest(1, eQuestStatus::eQS_InComplete);
    }

    // The nurse's errand, with the guide to the bag that it starts.
    void RunErrand() {
        WaitForText("Supplies for the Road");
        Tap(kTrace);
        WaitForText("Open it here");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/BagButton");
        WaitForText("kept on this page");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/TabButton1");
        WaitForText("Take the tonic");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/BackButton");
        WaitUntilGone("BagUI");
        WaitForText("Bring a Dew Tonic to Bramwell.");
        Tap(kTrace);
        WaitFor("MessageBoxUI");
        Tap("MessageBoxUI/YesButton");
        WaitForQuest(2, eQuestStatus::eQS_Complete);
        Tap(kTrace);
        WaitForQuest(2, eQuestStatus::eQS_None);
    }

    // Kestrel's match, which the walk to him starts.
    void WinTheMatch() {
        WaitForLine("A Friendly Match");
        Tap(kTrace);
        WaitForQuest(3, eQuestStatus::eQS_InComplete);
        Tap(kTrace);
        TalkUntilTheBattle();
        FightUntilTheResult();
        TapThroughBattleResult();
        WaitForQuest(3, eQuestStatus::eQS_Complete);
        TalkUntil("Well fought.");
        TalkToTheEnd();
        FollowTheTrace();
        WaitForQuest(3, eQuestStatus::eQS_None);
    }

    /// Follows the trace and talks on until the quest reaches the state. A townsman who stops the player on
    /// the way ends the walk, and a player then taps the trace again.
    void FollowTheTraceUntil(std::uint32_t questId, eQuestStatus status) {
        FollowTheTraceUntil(Format("quest {0} in state {1}", questId, static_cast<int>(status)),
                            [&] { return StatusOf(questId) == status; });
        TalkToTheEnd();
        Settle();
    }

    void FollowTheTraceUntil(std::string_view what, const std::function<bool()>& condition) {
        constexpr int kIdleFramesBeforeTap = 30;
        int idleFrames = kIdleFramesBeforeTap;
        WaitOnTheRoad(what, [&] {
            if (condition()) {
                return true;
            }
            const bool isBusy = IsShown("NpcTalkUI") || AutoWalkMgr::Instance().IsAutoWalk() ||
                                StageMgr::Instance().IsInSwitchStage() || !CanTap(kTrace);
            idleFrames = isBusy ? 0 : idleFrames + 1;
            if (IsShown("NpcTalkUI")) {
                TapAt(kBelowTheLines);
            } else if (idleFrames > kIdleFramesBeforeTap) {
                Tap(kTrace);
                idleFrames = 0;
            }
            return false;
        });
    }

    // Kestrel sends the player to Fern, over in the meadow, who asks to see a pet.
    void GoIntoTheMeadow() {
        WaitForLine("Into the Meadow");
        FollowTheTraceUntil(4, eQuestStatus::eQS_InComplete);
        TakeOnTheCatch();
        FollowTheTraceUntil(4, eQuestStatus::eQS_Complete);
        FollowTheTraceUntil(4, eQuestStatus::eQS_None);
    }

    // Fern's quest starts the guide to the pets, and then she looks at one.
    void ShowAPet() {
        FollowTheTrace();
        WaitForLine("Look over your pets first.");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/ComputerButton");
        WaitForLine("Tap to go on.");
        TapGuideAnywhere();
        WaitForLine("catch one in the tall grass.");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/BackButton");
        WaitUntilGone("PetNewUI");
        WaitForQuest(5, eQuestStatus::eQS_InComplete);
        FollowTheTraceUntil("the pet window", [this] { return IsShown("QuestSelectPetUI"); });
        WaitFor("QuestSelectPetUI");
        Shot("show_a_pet");
        // The starter is the last pet standing, so Fern has to wait for one caught in the meadow.
        TapText(kStarter);
        WaitForLine("your last pet standing");
        Tap("QuestSelectPetUI/BgContainer/CloseButton");
        WaitUntilGone("QuestSelectPetUI");
        CatchAPet();
        FollowTheTraceUntil("the pet window", [this] { return IsShown("QuestSelectPetUI"); });
        WaitFor("QuestSelectPetUI");
        Settle();
        const int pets = Owned(false);
        TapPetToSpare();
        WaitOnTheRoad("Fern's thanks", [] { return StatusOf(5) != eQuestStatus::eQS_InComplete; });
        // The pet handed over is hers.
        WaitUntil("the pet gone", [&] { return Owned(false) == pets - 1; });
        if (StatusOf(5) == eQuestStatus::eQS_Complete) {
            FollowTheTraceUntil(5, eQuestStatus::eQS_None);
        }
        Shot("egg_offered");
    }

    // The egg that Fern gave is the one she lost.
    void BringTheEgg() {
        FollowTheTraceUntil("the egg window", [this] { return IsShown("QuestSelectEggUI"); });
        WaitFor("QuestSelectEggUI");
        Settle();
        Shot("egg_chosen");
        const Handle<Node> grid = Find("QuestSelectEggUI/TopContainer/Scroll View/Grid");
        const int eggs = Owned(true);
        for (const Handle<Node>& egg : grid->Children()) {
            if (egg->ActiveSelf()) {
                Tap(egg);
                break;
            }
        }
        WaitOnTheRoad("the egg back", [] { return StatusOf(6) != eQuestStatus::eQS_InComplete; });
        WaitUntil("the egg gone", [&] { return Owned(true) == eggs - 1; });
        if (StatusOf(6) == eQuestStatus::eQS_Complete) {
            FollowTheTraceUntil(6, eQuestStatus::eQS_None);
        }
    }

    // The ferryman in the village, and the elder.
    void GoHome() {
        FollowTheTraceUntil(7, eQuestStatus::eQS_InComplete);
        FollowTheTraceUntil(7, eQuestStatus::eQS_Complete);
        FollowTheTraceUntil(7, eQuestStatus::eQS_None);
        FollowTheTraceUntil(8, eQuestStatus::eQS_InComplete);
        FollowTheTraceUntil(8, eQuestStatus::eQS_Complete);
        FollowTheTraceUntil(8, eQuestStatus::eQS_None);
        Shot("home_again");
        MakeAFriend();
    }

    // Kestrel has a second quest, for a talk beside the walk he sends the player on.
    void TakeOnTheCatch() {
        WaitFor("MainIconUI/NpcTalkButton");
        Tap("MainIconUI/NpcTalkButton");
        WaitOnTheRoad("the catch quest", [this] {
            if (IsShown("NpcTalkUI")) {
                TapAt(kBelowTheLines);
            }
            return StatusOf(kCatchQuest) == eQuestStatus::eQS_InComplete;
        });
        TalkToTheEnd();
        Shot("catch_accepted");
    }

    // The catch guides lead the first wild battle: two attacks, and then a ball.
    void CatchAPet() {
        WalkIntoTheGrass();
        PaceUntilEncounter();
        WaitForLine("Wear it down first");
        Shot("catch_guide");
        TapGuideAnywhere();
        WaitForLine("Tap a skill to wear it down");
        Shot("catch_guide_attack");
        WaitUntil("the pet worn out", [this] {
            if (Shows("Now throw a ball!")) {
                return true;
            }
            if (IsShown(kFirstSkill) && CanTap(kFirstSkill)) {
                Tap(kFirstSkill);
            } else if (IsShown(kFirstSkill) && IsShown("GuideUI/TalkWidget")) {
                TapGuideAnywhere();
            }
            return false;
        });
        Shot("catch_guide_ball");
        CatchWithLanternSeeds("the catch", "caught");
        WaitForQuest(kCatchQuest, eQuestStatus::eQS_Complete);
    }

    // Throws lantern seeds, going on past the catch guide's words, until the wild pet is caught; then leaves
    // the battle. Each seed has a wait of its own, as a pet may break free many times.
    void CatchWithLanternSeeds(std::string_view what, std::string_view shot) {
        constexpr int kMostSeeds = 30;
        const auto isCaught = [this] { return IsShown("FightCatchPetUI/NextButton"); };
        for (int seed = 1; !isCaught(); ++seed) {
            if (seed > kMostSeeds) {
                throw Error(Format("No end to {0} after {1} seeds", what, kMostSeeds));
            }
            ThrowALanternSeed(Format("seed {0}, or {1}", seed, what), isCaught);
        }
        Shot(shot);
        Tap("FightCatchPetUI/NextButton");
        LeaveBattle();
    }

    // The seed is thrown once the bag has closed after it was chosen.
    void ThrowALanternSeed(std::string_view what, const std::function<bool()>& isCaught) {
        bool isChosen = false;
        WaitUntil(what, [&] {
            if (IsShown(kFirstSkill) && IsShown("GuideUI/TalkWidget") && !CanTap("FightUI/BallButton")) {
                TapGuideAnywhere();
            } else if (IsShown(kFirstSkill) && CanTap("FightUI/BallButton")) {
                Tap("FightUI/BallButton");
            } else if (IsShown("FightUI/ItemContainer") && Shows("Lantern Seed")) {
                TapText("Lantern Seed");
                isChosen = true;
            }
            return isCaught() || (isChosen && !IsShown("FightUI/ItemContainer"));
        });
    }

    // The tall grass lies down and to the right of the shepherd.
    void WalkIntoTheGrass() {
        constexpr float kStrideSeconds = 1.5F;
        constexpr Vec2 kDownAndRight{30, -85};
        WaitFor("WalkJoystick");
        const Vec2 stick = TouchPoint("WalkJoystick");
        TouchDown(stick);
        TouchMove(stick + kDownAndRight);
        RunFor(kStrideSeconds);
        TouchUp(stick);
        Shot("in_the_grass");
    }

    /// The pets, or the eggs, of the team and the storage.
    static int Owned(bool eggs) {
        return PetMgr::Instance()
            .GetAllPetInfo(true)
            .FindAll([eggs](const Ref<MSG::MsgPetInfo>& pet) { return pet->isEgg == eggs; })
            .Count();
    }

    void TapPetToSpare() {
        const Handle<Node> table = Find("QuestSelectPetUI/PetContainer/PetScrollView/Table");
        for (const Handle<Node>& cell : table->Children()) {
            if (cell->ActiveSelf() && TextOf(cell->Find("TitleLabel")) != kStarter) {
                Tap(cell->Find("TitleLabel"));
                return;
            }
        }
        throw Error("No pet to spare");
    }

    void FeedTheQuestTreats() {
        Server().WithSession([](sandbox::Session& session) {
            sandbox::GivePetExp(session, sandbox::TeamOf(session).front()->petObjId, kQuestTreatsExp);
        });
        Settle();
    }

    void HealTheTeam() {
        WaitOnTheRoad("the shortcuts", [this] { return CanTap("ShortcutUI/ShortcutButton"); });
        Tap("ShortcutUI/ShortcutButton");
        WaitFor("ShortcutUI/HealButton");
        Tap("ShortcutUI/HealButton");
        WaitForLine("Your pets are rested");
        Shot("healed");
        Tap("SystemTipsUI/NextButton");
        WaitUntilGone("SystemTipsUI");
        Tap("ShortcutUI/ShortcutButton");
    }

    void TakeTheFirstMail() {
        WaitFor("MainIconUI/MailButton/RedSprite");
        Tap("MainIconUI/MailButton");
        WaitFor("MailUI");
        Settle();
        Tap("MailUI/RightContainer/DownContainer/RewardButton");
        WaitFor("MailUI/RightContainer/DownContainer/GetRewardSprite");
        Shot("mail_taken");
        Tap("MailUI/BackButton");
        WaitUntilGone("MailUI");
    }

    void SignIn() {
        WaitUntilSteadyOnScreen("WelfareButton");
        Tap("WelfareButton");
        WaitFor("ActivityUI");
        Tap("ActivityUI/TabContainer/TabScrollView/Grid/TabButton203");
        WaitUntil("today's sign", [] { return DailySignMgr::Instance().IsTodaySign(); });
        Shot("signed_in");
        Tap("ActivityUI/BackContainer/BackButton");
        WaitUntilGone("ActivityUI");
    }

    void BuyInTheStore() {
        WaitUntilSteadyOnScreen("MallButton");
        Tap("MallButton");
        WaitOnTheRoad("the store window", [this] { return IsShown("StoreUI"); });
        Settle();
        Shot("store");
        const std::string find = ItemConfigMgr::Instance()
                                     .GetConfig(StoreMgr::Instance().GetDailyItemInfoList().front()->itemId)
                                     ->Name;
        TapText(find);
        WaitFor("BuyItemUI");
        Tap("BuyItemUI/BuyButton");
        WaitForLine("Bought!");
        Shot("bought");
        Tap("StoreUI/BackButton");
        WaitUntilGone("StoreUI");
    }

    // The elder's pay reaches the level at which friends open, with their guide.
    void MakeAFriend() {
        WaitForLine("Friends are open!");
        Shot("friends_open");
        Tap("GuideUI/ButtonContainer/GuideButtonParent/FriendButton");
        WaitOnTheRoad("the friends window", [this] { return IsShown("FriendUI"); });
        WaitUntilSteadyOnScreen("FriendUI/TabButton3");
        Tap("FriendUI/TabButton3");
        Settle();
        // The applicants' rows are told apart by the names they show.
        for (const Handle<Node>& row :
             Find("FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid")->Children()) {
            if (row->ActiveSelf() && row->Get<Label>("NameLabel")->Text() == "Tobin") {
                Tap(row->Find("ButtonContainer/AgressButton"));
                break;
            }
        }
        WaitForLine("You are friends now!");
        Shot("friend");
        Tap("FriendUI/BackButton");
        WaitUntilGone("FriendUI");
    }

    // Market Day counts the purchase in the store.
    void ClaimADailyTask() {
        WalkAwayFromTheTownsfolk();
        WaitUntilSteadyOnScreen("MainIconUI/QuestButton");
        Tap("MainIconUI/QuestButton");
        WaitFor("QuestInfoUI");
        Tap("QuestInfoUI/TabButton2");
        WaitFor("QuestInfoUI/200003/GetButton");
        Shot("daily_task");
        Tap("QuestInfoUI/200003/GetButton");
        WaitFor("RewardFlyUI");
        Shot("daily_task_claimed");
    }

    // The talk button takes the menu's place near the townsfolk.
    void WalkAwayFromTheTownsfolk() {
        constexpr float kStrideSeconds = 1;
        WaitUntilSteadyOnScreen("WalkJoystick");
        const Vec2 stick = TouchPoint("WalkJoystick");
        TouchDown(stick);
        TouchMove(stick + Vec2(0, -90));
        RunFor(kStrideSeconds);
        TouchUp(stick);
    }

    void FollowTheTrace() {
        WaitOnTheRoad("the trace", [this] { return CanTap(kTrace); });
        Tap(kTrace);
    }

    // The trace leads to the ferry pond's bank; what bites comes up after a few casts, and is caught.
    void FishUpTheBrookle() {
        FollowTheTraceUntil("the pond's bank", [this] {
            return FishMgr::Instance().GetFishAreaCfgId() != 0 && !AutoWalkMgr::Instance().IsAutoWalk() &&
                   CanTap("FishContainer/FishingButton");
        });
        WaitOnTheRoad("the pond's fight", [this] {
            if (StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight)) {
                return true;
            }
            const eFishingState state = FishMgr::Instance().GetFishingState();
            if (state == eFishingState::eFS_Hook && CanTap("FishContainer/FishHookButton")) {
                Tap("FishContainer/FishHookButton");
            } else if (state == eFishingState::eFS_None && CanTap("FishContainer/FishingButton")) {
                Tap("FishContainer/FishingButton");
            } else if (IsShown("SystemTipsUI/NextButton")) {
                Tap("SystemTipsUI/NextButton");
            }
            return false;
        });
        Shot("pond_fight");
        CatchWithLanternSeeds("the Brookle caught", "pond_caught");
        WaitForQuest(kPondQuest, eQuestStatus::eQS_Complete);
    }
};

TEST_F(FirstHourJourney, FirstHour) {
    InstallAndRegister();
    FollowTheWelcome();
    Shot("first_quest");
    Tap(kTrace);
    WaitForQuest(1, eQuestStatus::eQS_Complete);
    Tap(kTrace);
    TalkUntil("Dew Tonic * 2");
    Shot("first_reward");
    RunErrand();
    WinTheMatch();
    GoIntoTheMeadow();
    Shot("meadow");
    ShowAPet();
    BringTheEgg();
    GoHome();
    HealTheTeam();
    TakeTheFirstMail();
    SignIn();
    BuyInTheStore();
    ClaimADailyTask();

    // What the server keeps of that hour.
    Server().WithSession([](sandbox::Session& session) {
        const sandbox::Role& role = sandbox::RoleOf(session);
        EXPECT_EQ(role.level, kFriendsLevel);
        // What Rowan's match meets next.
        const List<Ref<MSG::MsgPetInfo>> team = sandbox::TeamOf(session);
        ASSERT_EQ(team.Count(), 1) << "the starter alone";
        EXPECT_LE(team.front()->level, kStarterLevelAtRowan);
    });
    EXPECT_TRUE(FriendMgr::Instance().IsHaveFriend(eFT_Friend, kTobin));
    EXPECT_EQ(StatusOf(kCatchQuest), eQuestStatus::eQS_Complete) << "its pay waits with Rowan";
}

// Past "Home Again" the trace leads on: a match with the meadow's ranger, then the nursery. The starter meets
// Rowan alone and near its first level, as the quests before bring it: the pet caught and the egg are Fern's.
TEST_F(FirstHourJourney, MainLine) {
    EnterWorld();
    for (std::uint32_t quest = 1; quest < kHomeAgain; ++quest) {
        Gm(Format("setquest {0} {1}", quest, static_cast<int>(eQuestStatus::eQS_Over)));
    }
    ReachLevel(kFriendsLevel);
    Gm(Format("setquest {0} {1}", kHomeAgain, static_cast<int>(eQuestStatus::eQS_Complete)));
    WaitForLine("Report to Elder Hazel.");
    FollowTheTraceUntil(kHomeAgain, eQuestStatus::eQS_None);
    WaitForLine("Rowan wants a match.");
    Shot("meadow_trainers_offered");

    FollowTheTraceUntil(kTrainersQuest, eQuestStatus::eQS_InComplete);
    WaitForLine("Beat Rowan in the meadow.");
    Shot("meadow_trainers_accepted");
    FollowTheTraceUntil("the match with Rowan", [this] { return IsShown(kFirstSkill); });
    Shot("rowan_match");
    FightUntilTheResult();
    TapThroughBattleResult();
    WaitForQuest(kTrainersQuest, eQuestStatus::eQS_Complete);
    FollowTheTraceUntil(kTrainersQuest, eQuestStatus::eQS_None);

    WaitForLine("Hollis keeps the nursery.");
    FollowTheTraceUntil(kNurseryQuest, eQuestStatus::eQS_InComplete);
    WaitForLine("Visit Hollis's nursery.");
    Shot("nursery_accepted");
    FollowTheTraceUntil(kNurseryQuest, eQuestStatus::eQS_Complete);
    FollowTheTraceUntil(kNurseryQuest, eQuestStatus::eQS_None);
    WaitForLine("A Brookle in the pond!");
    Shot("pond_offered");
    // Hollis has shown the way: the egg shortcut offers the flight to the nursery.
    WaitOnTheRoad("the shortcuts", [this] { return CanTap("ShortcutUI/ShortcutButton"); });
    Tap("ShortcutUI/ShortcutButton");
    WaitUntil("the egg shortcut", [this] { return CanTap("ShortcutUI/EggButton"); });
    Tap("ShortcutUI/EggButton");
    WaitForText("Fly to the nursery?");
    Shot("nursery_way_found");
    Tap("MessageBoxUI/NoButton");
    WaitUntilGone("MessageBoxUI");
    Tap("ShortcutUI/ShortcutButton");
    FeedTheQuestTreats();
    // The starter is still sore from Rowan's match, and a water pet bites hard.
    HealTheTeam();

    FollowTheTraceUntil(kPondQuest, eQuestStatus::eQS_InComplete);
    WaitForLine("Fish and catch a Brookle.");
    FishUpTheBrookle();
    FollowTheTraceUntil(kPondQuest, eQuestStatus::eQS_None);
    WaitForLine("The meadow's gym is open.");
    Shot("clover_gym_offered");

    Server().WithSession([](sandbox::Session& session) {
        EXPECT_GT(sandbox::RoleOf(session).level, kFriendsLevel + 1) << "four quests' pay";
    });
}

}  // namespace
}  // namespace wm
