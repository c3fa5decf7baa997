#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr Vec2 kBelowTheLines{0, -380};
constexpr char kTrace[] = "QuestUI/QuestWidget";
constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";

eQuestStatus StatusOf(std::uint32_t questId) {
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(questId);
    return quest ? quest->questStatus : eQuestStatus::eQS_None;
}

/// A new player's first hour, by taps alone: a picture before every tap, and no error in the log.
class FirstHourJourney : public test::Journey {
protected:
    /// Taps the talk on until `line` shows.
    void TalkUntil(std::string_view line) {
        WaitUntil(Format("the line \"{0}\"", line), [&] {
            if (Shows(line)) {
                return true;
            }
            if (IsShown("NpcTalkUI")) {
                TapAt(kBelowTheLines);
            }
            return false;
        });
    }

    void WaitForQuest(std::uint32_t questId, eQuestStatus status) {
        WaitOnTheRoad(Format("quest {0} in state {1}", questId, static_cast<int>(status)),
                      [&] { return StatusOf(questId) == status; });
        Settle();
    }

    /// Waits, and taps away the windows that a level reached brings on the way.
    void WaitOnTheRoad(std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(what, [&] {
            TapAwayPopUps();
            return condition();
        });
    }

    void WaitForLine(std::string_view line) {
        WaitOnTheRoad(Format("the text \"{0}\"", line), [&] { return static_cast<bool>(Shows(line)); });
        Settle();
    }

    void TapAwayPopUps() {
        for (const char* away : {"PlayerChangeLvUI/BlurButton", "FuncOpenUI/BgContainer/BlurButton"}) {
            if (IsShown(away) && CanTap(away)) {
                Tap(away);
            }
        }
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
        ChooseStarter("FireButton");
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
        constexpr int kIdleFramesBeforeRetap = 30;
        int idleFrames = 0;
        FollowTheTrace();
        WaitOnTheRoad(Format("quest {0} in state {1}", questId, static_cast<int>(status)), [&] {
            const bool isBusy = IsShown("NpcTalkUI") || AutoWalkMgr::Instance().IsAutoWalk() ||
                                StageMgr::Instance().IsInSwitchStage() || !CanTap(kTrace);
            idleFrames = isBusy ? 0 : idleFrames + 1;
            if (IsShown("NpcTalkUI")) {
                TapAt(kBelowTheLines);
            } else if (idleFrames > kIdleFramesBeforeRetap) {
                Tap(kTrace);
                idleFrames = 0;
            }
            return StatusOf(questId) == status;
        });
        TalkToTheEnd();
        Settle();
    }

    // Kestrel sends the player to Fern, over in the meadow, who asks to see a pet.
    void GoIntoTheMeadow() {
        WaitForLine("Into the Meadow");
        FollowTheTraceUntil(4, eQuestStatus::eQS_InComplete);
        FollowTheTraceUntil(4, eQuestStatus::eQS_Complete);
        FollowTheTraceUntil(4, eQuestStatus::eQS_None);
    }

    void TalkToTheEnd() {
        WaitUntil("the end of the talk", [this] {
            if (IsShown("NpcTalkUI")) {
                TapAt(kBelowTheLines);
            }
            return !IsShown("NpcTalkUI");
        });
    }

    void FollowTheTrace() {
        WaitFor(kTrace);
        Tap(kTrace);
    }

    void TalkUntilTheBattle() {
        WaitUntil("the battle", [this] {
            if (IsShown("NpcTalkUI")) {
                TapAt(kBelowTheLines);
            }
            return IsShown(kFirstSkill);
        });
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
}

}  // namespace
}  // namespace wm
