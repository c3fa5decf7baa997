#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

constexpr Vec2 kBelowTheLines{0, -380};
constexpr char kTrace[] = "QuestUI/QuestWidget";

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
        WaitUntil(Format("quest {0} in state {1}", questId, static_cast<int>(status)),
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
}

}  // namespace
}  // namespace wm
