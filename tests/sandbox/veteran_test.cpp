#include <gtest/gtest.h>

#include "pets/pet_mgr.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/arena.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/quest_log.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/server/gm_commands.h"
#include "social/ranks/rank_type.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

class Veteran : public testing::Test, protected test::OwnSandbox {
protected:
    /// The veteran's travelling team, by pet id, as its trainer card and the power list show it.
    List<std::uint64_t> MakeVeteran() {
        List<std::uint64_t> team;
        mira.OnServer([&](Session& session) {
            RunGmCommand(session, "veteran");
            for (const Ref<MSG::MsgPetInfo>& pet : TeamOf(session)) {
                team.push_back(pet->petObjId);
            }
        });
        return team;
    }

    template <class Sync>
    List<std::uint64_t> FirstLeagueTeam(MsgTypes type) const {
        const auto syncs = mira.Received<Sync>(type);
        return syncs.empty() || syncs.back()->petTeams.empty() ? List<std::uint64_t>{}
                                                               : syncs.back()->petTeams.front()->petIds;
    }

    SecondPlayer mira{server, "Mira", 1};
};

// The arena and both leagues open on the team that the card shows, so that each shows the same power.
TEST_F(Veteran, KeepsTheTravellingTeamForEveryModeThatSavesOne) {
    const List<std::uint64_t> team = MakeVeteran();
    ASSERT_EQ(team.Count(), PetMgr::kTeamSize);

    const auto arena = mira.Received<MSG::MsgArenaPetTeamSync>(MSG_ARENA_PETTEAM_SYNC);
    ASSERT_FALSE(arena.empty());
    EXPECT_EQ(arena.back()->attackPetIds, team);
    EXPECT_EQ(arena.back()->defendPetIds, team);
    EXPECT_EQ(FirstLeagueTeam<MSG::MsgPvpLeaguePetTeamSync>(MSG_PVPLEAGUE_PET_TEAM_SYNC), team);
    EXPECT_EQ(FirstLeagueTeam<MSG::MsgCrossPvpLeaguePetTeamSync>(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC), team);
}

// The ready-made teams are teams that every mode lets fight on any day: none holds two pets of one species,
// nor one that a weekday keeps out of the arena.
TEST_F(Veteran, HisTeamMayFightAnyDay) {
    List<std::uint32_t> species;
    mira.OnServer([&](Session& session) {
        RunGmCommand(session, "veteran");
        for (const Ref<MSG::MsgPetInfo>& pet : TeamOf(session)) {
            EXPECT_FALSE(species.Contains(pet->petCfgId)) << "species " << pet->petCfgId;
            EXPECT_TRUE(FightsOnEveryWeekday(session.Server(), pet->petCfgId)) << "species " << pet->petCfgId;
            species.push_back(pet->petCfgId);
        }
    });
    EXPECT_EQ(species.Count(), PetMgr::kTeamSize);
}

// The podium and the trainer card show one pet beside the player: the one that leads the card's team.
TEST_F(Veteran, StandsBesideTheLeadPetOfHisCardOnThePowerList) {
    const List<std::uint64_t> team = MakeVeteran();
    MSG::MsgRankRankListReq request;
    request.rankType = static_cast<std::uint32_t>(eRankType::eRT_FightPower);
    mira.Send(MSG_RANK_RANKLIST_REQ, request);
    mira.Settle();

    const auto lists = mira.Received<MSG::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES);
    ASSERT_EQ(lists.Count(), 1);
    ASSERT_GT(lists.front()->rankItemList.Count(), 1);
    for (const Ref<MSG::MsgRankItem>& row : lists.front()->rankItemList) {
        std::uint64_t lead = team.front();
        if (row->playerId != mira.Id()) {
            server.Run([&] { lead = WandererTeam(server, row->playerId).front()->petObjId; });
        }
        ASSERT_TRUE(row->petInfo) << row->playerName;
        EXPECT_EQ(row->petInfo->petObjId, lead) << row->playerName;
    }
}

// A player is on one step of the main line: the steps before the veteran's are over, none after it is held.
TEST_F(Veteran, HoldsOneStepOfTheMainLine) {
    MakeVeteran();
    List<std::uint32_t> open;
    mira.OnServer([&](Session& session) {
        for (const auto& [id, row] : QuestTable(session).config) {
            const Ref<MSG::MsgQuestInfo> quest = HeldQuest(session, id);
            if (row->QuestType == eQuestType::eQT_MainLine && quest &&
                StatusOf(*quest) != eQuestStatus::eQS_Over) {
                open.push_back(id);
            }
        }
    });
    EXPECT_EQ(open, List<std::uint32_t>{4});
}

}  // namespace
}  // namespace wm::sandbox
