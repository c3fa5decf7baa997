#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/delivery/quest_select_pet_ui.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "social/head/player_head_ui.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kShepherd = 700100102;
constexpr std::uint32_t kPetQuest = 5;
constexpr std::uint32_t kEggSpecies = 16;
constexpr char kPower[] = "PlayerHeadUI/Container/RoleFightPowerLabel";

class QuestHandOver : public test::SandboxWindowTest {
protected:
    // The HUD's head is loaded and listening from the start in the game.
    QuestHandOver() {
        PlayerHeadUI::Instance().CheckLoadResource();
        PlayerHeadUI::Instance().Init();
    }

    /// The power of the team's pets that have hatched.
    static std::uint32_t HatchedPower() {
        return PetMath::GetFightPowerPyPetList(PetMgr::Instance().GetTeamAllPetInfo().Values().FindAll(
            [](const Ref<MSG::MsgPetInfo>& pet) { return !pet->isEgg; }));
    }
};

// The head shows the power of the team that is left once a pet of it is handed over; an egg in the team, as
// the shepherd pays one, adds none.
TEST_F(QuestHandOver, TheHeadShowsThePowerOfTheTeamLeft) {
    EnterWorld();
    Gm("addpet 4 20");
    Gm("addpet 7 25");
    server.WithSession([](sandbox::Session& session) {
        const auto egg = sandbox::MakePet(session.Server(), kEggSpecies, 1);
        egg->isEgg = true;
        sandbox::AddPet(session, egg);
    });
    Gm(Format("setquest {0} 4", kPetQuest));
    PlayerHeadUI::Instance().SetVisible(true);
    Settle();
    const Ref<MSG::MsgPetInfo> given = PetMgr::Instance().GetTeamPetInfo(3);
    ASSERT_TRUE(given);
    const std::uint32_t before = HatchedPower();
    EXPECT_EQ(TextOf(kPower), std::to_string(before));

    QuestSelectPetUI::Instance().ShowWithQuestId(kPetQuest, kShepherd);
    Settle();
    TapText(PetTool::GetPetName(given, false));
    Settle(server);
    ASSERT_FALSE(PetMgr::Instance().GetPetInfoByPetId(given->petObjId)) << "the pet is handed over";
    EXPECT_LT(HatchedPower(), before);
    EXPECT_EQ(TextOf(kPower), std::to_string(HatchedPower()));
}

}  // namespace
}  // namespace wm
