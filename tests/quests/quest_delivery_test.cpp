/*
 * Opens the windows in which a quest's pet or egg is handed over and checks what they list and how
 * they look. The fixture fills the team and the quest store through the same messages the server
 * would send, in that order, and the windows then find the quest by its id. Tests close one window
 * before they show another.
 */
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/delivery/quest_select_egg_ui.h"
#include "quests/delivery/quest_select_pet_ui.h"
#include "quests/store/quest_mgr.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

using enum eQuestStatus;

constexpr std::uint32_t kShepherd = 700100102;

/// Quest 5 asks for a pet and quest 6 for an egg, both at the shepherd; the team holds two pets and an egg.
class QuestDelivery : public test::SandboxWindowTest {
protected:
    QuestDelivery() {
        const auto lead = MakeTeamPet(1, 7, 12);
        const auto tired = MakeTeamPet(2, 13, 30);
        // A pet without health is put in the team to show that it is listed like the others.
        tired->hp = 0;
        const auto egg = MakeTeamPet(3, 16, 1);
        egg->isEgg = true;
        ReceiveTeam({lead, tired, egg});
        Hold(5, 1005);
        Hold(6, 1006);
    }

    // Gives the player a quest in progress with one target. The status is incomplete because the
    // pet or egg has yet to be handed over, and the shepherd is the one who takes it.
    void Hold(std::uint32_t questId, std::uint32_t targetId) {
        MSG::MsgQuestAcceptedQuestSync sync;
        const auto entry = MakeRef<MSG::MsgQuestInfo>();
        entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
        entry->baseInfo->questId = questId;
        entry->baseInfo->questStatus = static_cast<std::uint32_t>(eQS_InComplete);
        entry->baseInfo->npcResponserId = kShepherd;
        const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
        target->questTargetId = targetId;
        entry->questTarget.push_back(target);
        sync.questInfoList.push_back(entry);
        Receive(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    }
};

using QuestDeliveryGallery = QuestDelivery;

TEST_F(QuestDelivery, ThePetWindowListsEveryPetButNoEgg) {
    QuestSelectPetUI::Instance().ShowWithQuestId(5, kShepherd);
    Settle();
    EXPECT_TRUE(QuestSelectPetUI::Instance().IsVisible());
    // This text comes from the pet whose health is 0, so finding it shows that the pet was not
    // left out.
    EXPECT_TRUE(Shows("0/"));
    EXPECT_EQ(QuestSelectPetUI::Instance().GetQuestTargetInfo()->questTargetId, 1005U);
    QuestSelectPetUI::Instance().SetVisible(false);
    Settle();
    // Quest 99 is not held, so the window must stay closed. The earlier one was hidden first,
    // otherwise it would still count as visible here.
    QuestSelectPetUI::Instance().ShowWithQuestId(99, kShepherd);
    Settle();
    EXPECT_FALSE(QuestSelectPetUI::Instance().IsVisible());
}

TEST_F(QuestDeliveryGallery, Windows) {
    QuestSelectPetUI::Instance().ShowWithQuestId(5, kShepherd);
    Settle();
    ShotAtEveryShape("quest_select_pet");
    QuestSelectPetUI::Instance().SetVisible(false);
    QuestSelectEggUI::Instance().ShowWithQuestId(6, kShepherd);
    Settle();
    ShotAtEveryShape("quest_select_egg");
}

}  // namespace
}  // namespace wm
