/*
 * Feeds a pet row the way the server and a player do: a team message fills it, a drag drops one
 * button on another, and a second message brings the dragged node back to its place. Until that
 * message, neither settling nor hiding the row may send it home.
 */
#include "battle/team/team_pet_container.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

class TeamPetRow : public test::WindowTest {
protected:
    void SyncTeam(std::uint64_t first, std::uint64_t second) {
        MSG::MsgTeamPetSync team;
        for (const std::uint64_t petId : {first, second}) {
            const auto slot = MakeRef<MSG::MsgTeamPetInfo>();
            // The count is read before the push, so the two slots get positions 0 + 1 = 1 and 1 +
            // 1 = 2.
            slot->posIndex = static_cast<std::uint32_t>(team.teamPetInfos.Count() + 1);
            slot->petInfo = MakeRef<MSG::MsgPetInfo>();
            slot->petInfo->petObjId = petId;
            slot->petInfo->petCfgId = static_cast<std::uint32_t>(petId);
            slot->petInfo->level = 5;
            team.teamPetInfos.push_back(slot);
        }
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
    }
};

// A dropped slot waits for the server's team, even while its row is hidden.
TEST_F(TeamPetRow, ADroppedSlotWaitsForTheTeamThoughItsRowIsHidden) {
    SyncTeam(1, 4);
    const Handle<Node> node = Open("dependent/ui/prefab/teampetrow");
    TeamPetContainer row(node, false);
    row.Refresh();
    Settle();
    const Handle<Node> first = row.GetByPetObjId(1)->GetSceneNode();
    const Vec3 home = first->LocalPosition();

    DragTo(first, "ScrollView/Grid/PetButton2");
    Settle();
    EXPECT_NE(first->LocalPosition(), home) << "held where it was dropped";
    node->SetActive(false);
    node->SetActive(true);
    Settle();
    EXPECT_NE(first->LocalPosition(), home) << "still waiting for the team";

    // The same two pets in swapped order, as a server that accepted the drop would send them.
    SyncTeam(4, 1);
    Settle();
    EXPECT_EQ(first->LocalPosition(), home);
}

}  // namespace
}  // namespace wm
