/*
 * Takes one quest from in progress to complete. Gm commands set its state and start and end the
 * battle, while CatchQuestStatus reads the client's quest store, so each wait passes only once a
 * command's effect has reached the client.
 */
#include "battle/fight_mgr.h"
#include "quests/store/quest_enums.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// Fern's quest: catch any wild pet.
constexpr std::uint32_t kCatchQuest = 9;
constexpr std::uint32_t kSpecies = 10;

// A quest the store does not hold reads as eQS_None, so the waits can poll without a null check of
// their own.
eQuestStatus CatchQuestStatus() {
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(kCatchQuest);
    return quest ? quest->questStatus : eQuestStatus::eQS_None;
}

TEST_F(Journey, CatchQuest) {
    EnterWorld();
    Gm(Format("setquest {0} {1}", kCatchQuest, static_cast<int>(eQuestStatus::eQS_InComplete)));
    WaitUntil("the quest", [] { return CatchQuestStatus() == eQuestStatus::eQS_InComplete; });

    // The catch guides lead the wild battle of the quest.
    Gm(Format("fight {0} 2", kSpecies));
    WaitUntil("the battle", [] { return FightMgr::Instance().IsInFight(); });
    WaitFor("GuideUI/BlurButton");
    Shot("catch_quest_guide");
    // Ends the battle with the catch result directly; the guide has to be seen before this, while
    // the battle still runs.
    Gm(Format("endfight {0}", static_cast<int>(ePlayerFightResult::ePFR_CatchPet)));
    WaitUntil("the count", [] { return CatchQuestStatus() == eQuestStatus::eQS_Complete; });
}

}  // namespace
}  // namespace wm
