/*
 * Takes the client's own network manager through login, role creation and play against a sandbox
 * server, and reads the results from the server's wire log. A test verifies an account first, then
 * creates its role, and from there uses GM commands to reach the level or state it needs. The
 * server can be torn down and built again on the same state folder, which is how saving is tested.
 * Helpers that send also settle the server, so the reply is in the log when they return.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "pets/tables/character_config.h"
#include "protocol/activity/achievement.pb.h"
#include "protocol/activity/daily_task.pb.h"
#include "protocol/activity/open_ad.pb.h"
#include "protocol/pets/dex.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/system/debug.pb.h"
#include "protocol/system/function_token.pb.h"
#include "protocol/system/gate.pb.h"
#include "protocol/system/player.pb.h"
#include "quests/functions/function_unlock_config.h"
#include "sandbox/roles/access_tokens.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "support/game/wire.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm::sandbox {
namespace {

// Clothes go with a sex: the cap suits sex 1, which Create takes by default, and the dress suits
// sex 2. The dress on sex 1 is refused.
constexpr std::uint32_t kBoysCap = 10223;
constexpr std::uint32_t kGirlsDress = 20402;

// A role section made up for the tests, with one field for each shape that saving must handle: a
// map, a list of records and a reference that stays null.
struct Diary {
    static constexpr char kSection[] = "diary";
    // Keeps the order in which pages were added, and a restart must not sort them.
    OrderedMap<int, std::string> pages;
    List<Ref<MSG::MsgSetRoleNameReq>> drafts;
    Ref<MSG::PlayerSelfInfoSync> self;
};

WM_SANDBOX_SAVED(Diary, pages, drafts, self);

class Gate : public testing::Test {
protected:
    Gate() {
        net.Init();
        Restart();
    }

    // The old server is gone before the new one opens the folder, so the new one knows just what
    // was saved. The wire log belongs to the server and starts again empty.
    void Restart() {
        server.reset();
        server.emplace(GameServerSetup{folder / "state", WM_CONTENT_DIR "/bundles"});
    }

    std::string TokenOf(std::uint64_t accountId) {
        std::string token;
        server->Run([&] { token = IssueAccessToken(*server, accountId); });
        return token;
    }

    void Send(MsgTypes type, const Record& record) {
        net.SendMsg(type, record);
        test::Settle(*server);
    }

    // Connects afresh each time, so a second call in a test is a new login. Gives 0 when the
    // account is let in.
    int Verify(std::uint64_t accountId, const std::string& token) {
        net.Connect(GameServer::kAddress, server->Port(ServerRole::Gate));
        test::Settle(*server);
        MSG::ClienttoGateServerVerifyReq request;
        request.accountId = accountId;
        request.accesstoken = token;
        Send(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, request);
        return server->Wire()
            .Last<MSG::ClienttoGateServerVerifyRes>(MSG_CLIENT_TO_GATESERVER_VERIFY_RES)
            ->errorCode;
    }

    // Gives 0 for a created role, 1 for a name already taken, and -1 for the other refusals tested
    // here: no verified account, unfitting clothes, or a second role.
    int Create(const std::string& name, std::uint32_t sex = 1, std::uint32_t piece = kBoysCap) {
        MSG::MsgSetRoleNameReq request;
        request.rolename = name;
        request.role = sex;
        request.stylishCfgId = {piece};
        Send(MSG_PLAYER_SETROLENAME_REQ, request);
        return server->Wire().Last<MSG::MsgSetRoleNameRes>(MSG_PLAYER_SETROLENAME_RES)->errorCode;
    }

    void Gm(const std::string& line) {
        MSG::GMCommandMsg command;
        command.gmcommand = line;
        Send(MSG_GM_COMMAND, command);
    }

    /// The functions of the last sync that it opens.
    List<std::uint32_t> OpenedFunctions() {
        List<std::uint32_t> opened;
        const auto sync = server->Wire().Last<MSG::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
        for (const Ref<MSG::FunctionTokenInfo>& token : sync->functionTokens) {
            if (token->isOpen != 0) {
                opened.push_back(token->funcType);
            }
        }
        return opened;
    }

    // Declared before the server, so that it is destroyed after it and the state folder lasts as
    // long as the server does.
    test::TempFolder folder;
    std::optional<GameServer> server;
    // The one shared instance, which lives on from test to test; hence the Init in the
    // constructor.
    NetMgr& net = NetMgr::Instance();
};

TEST_F(Gate, ARoleAndItsSectionsSurviveARestart) {
    // Issued once and used again after both restarts, so the issued token must survive them as
    // well.
    const std::string token = TokenOf(1);
    ASSERT_EQ(Verify(1, token), 0);
    ASSERT_EQ(Create("Wren", 2, kGirlsDress), 0);
    Gm("SetLv 12");
    // Not a number, so the level has to stay at 12, as checked below.
    Gm("setlv many");
    server->WithSession([](Session& session) {
        Diary& diary = RoleOf(session).Section<Diary>();
        diary.pages = {{9, "later"}, {2, "earlier"}};
        diary.drafts.emplace_back(MakeRef<MSG::MsgSetRoleNameReq>())->stylishCfgId = {4, 5};
    });

    // A run in which nobody asks for the section must keep it too.
    for (int run = 0; run < 2; ++run) {
        Restart();
        ASSERT_EQ(Verify(1, token), 0);
    }
    // Counted in the last server's log alone: the saved role entered the world straight from
    // login, with no Create in between.
    EXPECT_EQ(server->Wire().Count(MSG_PLAYER_ENTERWORLD), 1);
    EXPECT_EQ(server->Wire().Last<MSG::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC)->level, 12U);
    server->WithSession([](Session& session) {
        Role& role = RoleOf(session);
        EXPECT_EQ(role.name, "Wren");
        EXPECT_EQ(role.avatar.body, 2U);
        // The order of insertion, 9 before 2, and not the order of the keys.
        EXPECT_EQ(role.Section<Diary>().pages.Keys(), (List<int>{9, 2}));
        EXPECT_EQ(role.Section<Diary>().drafts[0]->stylishCfgId, (List<std::uint32_t>{4, 5}));
        EXPECT_FALSE(role.Section<Diary>().self);
    });
    // The file of issued tokens must not contain the token as the client sends it.
    EXPECT_FALSE(Contains(folder.Read("state/access_tokens.json"), token));
}

TEST_F(Gate, RefusesStrangersTakenNamesAndClothesThatDoNotFit) {
    // The token was issued to account 1 and is shown by account 2. With nobody logged in, the
    // creation that follows fails too.
    EXPECT_NE(Verify(2, TokenOf(1)), 0);
    EXPECT_EQ(Create("Wren"), -1);

    ASSERT_EQ(Verify(1, TokenOf(1)), 0);
    EXPECT_EQ(Create("Wren", 1, kGirlsDress), -1);
    // The refused attempt just above did not use up the name.
    EXPECT_EQ(Create("Wren"), 0);
    EXPECT_EQ(Create("Second"), -1);

    ASSERT_EQ(Verify(2, TokenOf(2)), 0);
    // Names are compared without regard to case, so another account cannot have WREN beside Wren.
    EXPECT_EQ(Create("WREN"), 1);
}

TEST_F(Gate, EveryFunctionOpensAtALevelThatPlayReaches) {
    server->Run([&] {
        const auto& levels = Table<CharacterConfig>(*server, "Character").config;
        // The last key stands for the highest level, which relies on the table listing its levels
        // in rising order.
        const std::uint32_t topLevel = levels.Keys().back();
        for (const auto& [function, row] : Table<FunctionUnlockConfig>(*server, "FunctionUnlock").config) {
            // A function may be free or wait for a level; any other kind of condition fails here,
            // as does a level above the top one.
            const bool isFree = row->UnlockCondition == eFunctionUnlockType::eFUT_None;
            const bool isLevel = row->UnlockCondition == eFunctionUnlockType::eFUT_Level;
            EXPECT_TRUE(isFree || (isLevel && row->ConditionNum <= topLevel)) << "function " << function;
        }
    });
}

TEST_F(Gate, AFunctionOpensWhenItsLevelIsReached) {
    constexpr std::uint32_t kPets = 1;
    constexpr std::uint32_t kPetStorageAtFive = 4;
    constexpr std::uint32_t kResearchAtSix = 3;
    constexpr std::uint32_t kFriendsAtEight = 7;
    ASSERT_EQ(Verify(1, TokenOf(1)), 0);
    ASSERT_EQ(Create("Wren"), 0);
    EXPECT_TRUE(OpenedFunctions().Contains(kPets));
    EXPECT_FALSE(OpenedFunctions().Contains(kPetStorageAtFive));

    // Jumps past 5 to 6, so a function whose level was skipped over must open along with the one
    // reached exactly.
    Gm("setlv 6");
    EXPECT_TRUE(server->Wire().Last<MSG::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC)->isChange);
    EXPECT_TRUE(OpenedFunctions().Contains(kResearchAtSix));
    EXPECT_TRUE(OpenedFunctions().Contains(kPetStorageAtFive));
    EXPECT_FALSE(OpenedFunctions().Contains(kFriendsAtEight));
    // Shuts function 7 by hand before its level comes. The choice has to outlast reaching level 8,
    // which would otherwise open it.
    Gm("openfunc 7 0");
    Gm("setlv 8");
    EXPECT_FALSE(OpenedFunctions().Contains(kFriendsAtEight));
}

// The guild, honour matches, the growth guide, teams, the season pass, limited gifts, the deep forest, type
// conquest, detective work and rival expeditions belong to the script library's full edition: neither the
// levels nor a veteran open them.
TEST_F(Gate, TheLibrarysOwnModesStayShut) {
    constexpr std::uint32_t kKeptShut[] = {20, 54, 57, 59, 60, 65, 69, 76, 81, 82};
    constexpr std::uint32_t kRuneTowerAtTwentySix = 35;
    ASSERT_EQ(Verify(1, TokenOf(1)), 0);
    ASSERT_EQ(Create("Wren"), 0);
    Gm("setlv 40");
    // Shows that level 40 does open functions, so the shut ones below are not shut for want of a
    // level.
    EXPECT_TRUE(OpenedFunctions().Contains(kRuneTowerAtTwentySix));
    Gm("veteran");
    // Goes through all the syncs, not just the last, so that a function opened for a moment is
    // caught as well.
    for (const auto& sync : server->Wire().All<MSG::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC)) {
        for (const Ref<MSG::FunctionTokenInfo>& token : sync->functionTokens) {
            EXPECT_TRUE(token->isOpen == 0 || !std::ranges::count(kKeptShut, token->funcType))
                << token->funcType;
        }
    }
}

// A veteran's collection is restored as a long-time player's storage, all at once, not caught pet by pet:
// each new-pet notice would show the player a companion card.
TEST_F(Gate, AVeteransCollectionArrivesAsItsStorageWithNoNewPetNotices) {
    constexpr std::size_t kOneOfEachSpeciesAtLeast = 20;
    ASSERT_EQ(Verify(1, TokenOf(1)), 0);
    ASSERT_EQ(Create("Wren"), 0);
    // Creating the role may already have sent its storage, so the check below is for one sync more
    // than this.
    const int storageSyncs = server->Wire().Count(MSG_PET_BAG_INFO_SYNC);
    Gm("veteran");
    EXPECT_EQ(server->Wire().Count(MSG_PET_GETNEWPET_SYNC), 0);
    EXPECT_EQ(server->Wire().Count(MSG_PET_BAG_INFO_SYNC), storageSyncs + 1);
    EXPECT_GT(server->Wire().Last<MSG::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC)->bagPetInfos.size(),
              kOneOfEachSpeciesAtLeast);
    EXPECT_GT(server->Wire().Last<MSG::MsgPetDexSync>(MSG_PETDEX_SYNC)->petDex.size(),
              kOneOfEachSpeciesAtLeast);
}

TEST_F(Gate, TheAdvertsGreetARoleWithTheStoreOpenAtItsFirstLoginOfTheDay) {
    const std::string token = TokenOf(1);
    ASSERT_EQ(Verify(1, token), 0);
    ASSERT_EQ(Create("Wren"), 0);
    Gm("setlv 5");
    EXPECT_EQ(server->Wire().Count(MSG_OPEN_GAMEAD_SYNC), 0) << "a new role's store is shut";
    // The level was gained after the earlier login, so this is the first login that finds the
    // store open, and the adverts come once.
    ASSERT_EQ(Verify(1, token), 0);
    ASSERT_EQ(server->Wire().Count(MSG_OPEN_GAMEAD_SYNC), 1);
    const auto adverts = server->Wire().Last<MSG::MsgOpenGameADSync>(MSG_OPEN_GAMEAD_SYNC)->adInfos;
    ASSERT_FALSE(adverts.empty());
    EXPECT_EQ(adverts.front()->type, 1U);
    ASSERT_EQ(Verify(1, token), 0);
    EXPECT_EQ(server->Wire().Count(MSG_OPEN_GAMEAD_SYNC), 1) << "once a day";
    // The command shows them again on the same day, past the daily limit.
    Gm("advert");
    EXPECT_EQ(server->Wire().Count(MSG_OPEN_GAMEAD_SYNC), 2);
}

// Each feature's chests come from its own table, whichever feature opens one first: the first claims after
// logging in again once read the achievements' chests as the day's.
TEST_F(Gate, TheFirstChestsAfterAReloginComeFromTheirOwnTables) {
    constexpr std::uint32_t kSixtyPointsChest = 2;
    constexpr std::uint32_t kHundredActivenessChest = 3;
    constexpr std::uint32_t kFirstWeekChest = 11;
    const std::string token = TokenOf(1);
    ASSERT_EQ(Verify(1, token), 0);
    ASSERT_EQ(Create("Wren"), 0);
    // Logs in again so that the claims below are the first of a fresh session; the achievement
    // chest is deliberately claimed ahead of the daily ones.
    ASSERT_EQ(Verify(1, token), 0);
    Gm("setpoints 60");
    Gm("setactive 100 100");

    MSG::MsgAchievementGetBoxReq achievementChest;
    achievementChest.getBoxCfgId = kSixtyPointsChest;
    Send(MSG_ACHIEVEMENT_GETBOX_REQ, achievementChest);
    // The week's chest is asked for first and gets no reply at this activeness. The one daily
    // reply must therefore name chest 3, and the week's list stays empty.
    for (const std::uint32_t chest : {kFirstWeekChest, kHundredActivenessChest}) {
        MSG::MsgDailyGetRwdBoxReq dailyChest;
        dailyChest.cfgId = chest;
        Send(MSG_DAILY_GETRWDBOX_REQ, dailyChest);
    }

    WireLog& wire = server->Wire();
    EXPECT_EQ(wire.Last<MSG::MsgAchievementGetBoxRes>(MSG_ACHIEVEMENT_GETBOX_RES)->getBoxCfgId,
              kSixtyPointsChest);
    EXPECT_EQ(wire.Count(MSG_DAILY_GETRWDBOX_RES), 1);
    EXPECT_EQ(wire.Last<MSG::MsgDailyGetRwdBoxRes>(MSG_DAILY_GETRWDBOX_RES)->cfgId, kHundredActivenessChest);
    const auto opened = wire.Last<MSG::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
    EXPECT_EQ(opened->getTodayRwdBoxId, List<std::uint32_t>{kHundredActivenessChest});
    EXPECT_TRUE(opened->getWeekRwdBoxId.empty());
}

}  // namespace
}  // namespace wm::sandbox
