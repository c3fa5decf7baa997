#include "protocol/battle/arena.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_enums.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "sandbox/features/arena.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/journey.h"
#include "support/game/second_player.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kRivalSpecies = 4;
constexpr char kOwnPlace[] = "ArenaNewUI/LeftContainer/TopWidget/CurrentRankTitleLabel/Title/NumberLabel";

/// The main-line quests that the client holds and are not over.
List<std::uint32_t> MainLineSteps() {
    List<std::uint32_t> steps;
    for (const Ref<QuestInfo>& quest : QuestMgr::Instance().GetAllQuestInfo()) {
        if (quest->questCfg && quest->questCfg->QuestType == eQuestType::eQT_MainLine &&
            quest->questStatus != eQuestStatus::eQS_Over) {
            steps.push_back(quest->questId);
        }
    }
    return steps;
}

// A long-time player logs in again: he is on one step of the main line, not back at the newcomer's first. In
// the arena another player stands just above him; her lost bout gives him her place, and his open window
// says so at once, as the rank list does.
TEST_F(Journey, VeteranArena) {
    if (!EnterWorldAsVeteran()) {
        return;
    }
    CloseTheFirstChargeOffer();
    EXPECT_EQ(MainLineSteps(), List<std::uint32_t>{4});

    Gm("gradepoints 1 1000");
    test::SecondPlayer& wren = JoinSecondPlayer("Wren", kRivalSpecies);
    wren.OnServer([](sandbox::Session& session) {
        for (const char* line : {"setlv 22", "gradepoints 1 1005", "arenainvites 5", "arenateams"}) {
            sandbox::RunGmCommand(session, line);
        }
    });
    // The day's advert greets him after the first-charge offer.
    WaitFor("OpenGameADUI/BlurContainer/BlurButton");
    TapAwayPopUps();
    WaitUntilSteadyOnScreen("MainIconUI/LeagueButton");
    Tap("MainIconUI/LeagueButton");
    WaitFor("LeagueEnterUI");
    Tap("LeagueEnterUI/ArenaLeagueButton");
    WaitFor("ArenaNewUI");
    const auto ownPlace = [this] {
        std::uint32_t place = 0;
        Server().Run([&] {
            const Ref<sandbox::Session> session =
                sandbox::FindOnline(Server(), PlayerMgr::Instance().GetDBID());
            place = session ? sandbox::ArenaPlace(Server(), sandbox::RoleOf(*session)) : 0;
        });
        return place;
    };
    const std::uint32_t before = ownPlace();
    WaitUntil("his place", [&] { return TextOf(kOwnPlace) == std::to_string(before); });
    Shot("veteran_arena_before");

    // Her one starter against a rival's three trained pets.
    const auto reports = [&wren] { return wren.Received<MSG::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC); };
    const int reported = reports().Count();
    MSG::MsgArenaFightReq fight;
    fight.index = 0;
    wren.Send(MSG_ARENA_FIGHT_REQ, fight);
    WaitUntil("her bout", [&] { return reports().Count() > reported; });
    ASSERT_EQ(reports().back()->arenaReportInfo.front()->loseUserId, wren.Id());
    EXPECT_EQ(ownPlace(), before - 1);
    WaitUntil("his new place", [&] { return TextOf(kOwnPlace) == std::to_string(before - 1); });
    Shot("veteran_arena_after");
}

}  // namespace
}  // namespace wm
