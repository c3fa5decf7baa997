/*
 * Plays expedition runs against a sandbox server and checks both ends of the exchange. A test
 * sends a request through NetMgr or ExpeditionMgr, lets Run carry traffic and frames, then reads
 * the client's managers and the messages recorded on server.Wire(). GM commands take the
 * shortcuts, such as ending a fight or setting the depth reached. A refusal is recognised by a
 * reply count that does not rise.
 */
#include "battle/fight_mgr.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_fight_mgr.h"
#include "pvp/expedition/expedition_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/battle_test.h"
#include "support/game/own_sandbox.h"
#include "support/game/wire.h"

namespace wm {
namespace {

/// The client, without scripts and so without shows, against the sandbox's expedition. The role has its first
/// pet and two of level 30.
class ExpeditionSandbox : public test::BattleTest, protected test::OwnSandbox {
protected:
    // The network is set up before the role enters the world. The GM commands run in the entry
    // callback, and the closing Run lets their effects reach the client before a test body starts.
    // The box test spends from the 100 set here.
    ExpeditionSandbox() {
        net.Init();
        test::EnterWorldAtGate(server, [](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "addpet 7 30");
            sandbox::RunGmCommand(session, "addpet 1 30");
            sandbox::RunGmCommand(session, "setcurrency 2 100");
        });
        Run(1);
    }

    // Settling on both sides of the frames deals with what the caller has just sent and then with
    // what those frames produced, so a check may follow directly.
    void Run(float seconds) {
        test::Settle(server);
        RunFor(seconds);
        test::Settle(server);
    }

    void Gm(const char* command) {
        server.WithSession([&](sandbox::Session& session) { sandbox::RunGmCommand(session, command); });
        Run(0.5F);
    }

    // Leaves the fight running for the caller to end. The pet of slot 2 is first in the list and
    // so leads the run; slot 1 stays out of it.
    void Start() {
        MSG::MsgExpeditionBattleReq request;
        request.diffculty = 1;
        request.petTeamId = {TeamPet(2), TeamPet(3)};
        net.SendMsg(MSG_EXPEDITION_BATTLE_REQ, request);
        Run(3);
    }

    // A failed ASSERT returns from this helper only, so without a fight the command is not sent,
    // yet the calling test goes on.
    void WinTheFight() {
        ASSERT_TRUE(FightMgr::Instance().IsInFight());
        Gm("endfight 1");
        Run(2);
    }

    // Checks nothing itself, because callers use it both for sweeps that must pay and for sweeps
    // that must be refused.
    void Sweep() {
        MSG::MsgExpeditionSweepReq request;
        request.diffculty = 1;
        net.SendMsg(MSG_EXPEDITION_SWEEP_REQ, request);
        Run(0.5F);
    }

    static std::uint64_t TeamPet(std::uint32_t slot) {
        return PetMgr::Instance().GetTeamPetInfo(slot)->petObjId;
    }

    // Gives 0 both for a fainted pet and for one that the synced data does not list.
    static std::uint32_t KeptHp(std::uint64_t petId) {
        const Ref<MSG::MsgExpeditionPetDataSync>& data = ExpeditionMgr::Instance().GetExpeditionPetData();
        const auto pet = data->petData.Find([&](const auto& entry) { return entry->petId == petId; });
        return pet ? pet->curHp : 0;
    }

    NetMgr& net = NetMgr::Instance();
};

// Two wins bring the pass level to 2. The reset then returns it to 0, empties the pet data and
// counts one reset, but the deepest layer stays at 2.
TEST_F(ExpeditionSandbox, ARunCarriesItsWoundsFromLayerToLayerUntilItIsReset) {
    ASSERT_TRUE(ExpeditionMgr::Instance().GetExpeditionInfo()) << "sent with the entry to the world";
    Start();
    EXPECT_TRUE(ExpeditionFightMgr::Instance().IsInFight());
    EXPECT_EQ(server.Wire().Last<MSG::FightBegin>(MSG_FIGHT_BEGIN)->roomType,
              static_cast<std::uint32_t>(eFightRoomType::eFRT_Expedition));
    WinTheFight();
    EXPECT_EQ(ExpeditionMgr::Instance().GetPassLevel(), 1U);
    EXPECT_EQ(ExpeditionMgr::Instance().GetMaxLayer(eExpeditionDiffcultyType::eEDT_Normal), 1U);
    // The victory pays what the layer's award page shows: Scout Pell's gold, experience and charm.
    const auto paid = server.Wire().Last<MSG::FightFinished>(MSG_FIGHT_FINISHED)->finishedRwd;
    EXPECT_EQ(paid->gold, 150U);
    EXPECT_EQ(paid->getExp, 40U);
    ASSERT_EQ(paid->rwdItems.Count(), 1);
    EXPECT_EQ(paid->rwdItems[0]->itemId, 42001U);

    // The first pet of the run stood in the fight; the next one begins where that left it.
    const std::uint64_t lead = TeamPet(2);
    net.SendMsg(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, MSG::MsgExpeditionContinueBattleReq());
    Run(3);
    const Ref<MSG::FightBegin> second = server.Wire().Last<MSG::FightBegin>(MSG_FIGHT_BEGIN);
    const auto fielded = second->fightPets.Find([&](const auto& pet) { return pet->petObjId == lead; });
    ASSERT_TRUE(fielded);
    // Comparing with the client's own record, not a fixed number, keeps the check independent of
    // how much damage the first fight dealt.
    EXPECT_EQ(fielded->hp, KeptHp(lead));
    WinTheFight();
    EXPECT_EQ(ExpeditionMgr::Instance().GetPassLevel(), 2U);

    net.SendMsg(MSG_EXPEDITION_RESET_REQ, MSG::MsgExpeditionResetReq());
    Run(0.5F);
    EXPECT_EQ(ExpeditionMgr::Instance().GetPassLevel(), 0U);
    EXPECT_EQ(ExpeditionMgr::Instance().GetExpeditionInfo()->todayResetNumber, 1U);
    EXPECT_TRUE(ExpeditionMgr::Instance().GetExpeditionPetData()->petData.empty());
    EXPECT_EQ(ExpeditionMgr::Instance().GetMaxLayer(eExpeditionDiffcultyType::eEDT_Normal), 2U) << "kept";
}

// The margin is three layers. Depth 1 is within it, so the first sweep gets no reply; depth 10
// allows a sweep to 10 - 3 = 7; the third request finds the run at 7 already, and the reply count
// stays at 1.
TEST_F(ExpeditionSandbox, ASweepWaitsForADepthBeyondTheMarginAndPays) {
    Start();
    WinTheFight();
    Sweep();
    EXPECT_EQ(server.Wire().Count(MSG_EXPEDITION_SWEEP_RES), 0) << "layer 1 is not beyond the margin";
    Gm("expeditiondepth 1 10");
    Sweep();
    ASSERT_EQ(server.Wire().Count(MSG_EXPEDITION_SWEEP_RES), 1);
    EXPECT_EQ(ExpeditionMgr::Instance().GetPassLevel(), 7U) << "three layers short of the deepest";
    EXPECT_GT(server.Wire().Last<MSG::MsgExpeditionSweepRes>(MSG_EXPEDITION_SWEEP_RES)->getGold, 0U);
    Sweep();
    EXPECT_EQ(server.Wire().Count(MSG_EXPEDITION_SWEEP_RES), 1) << "the run is as deep as a sweep goes";
}

/// The first box holds two of these.
constexpr std::uint32_t kBoxItem = 100600;

TEST_F(ExpeditionSandbox, ABoxIsFreeOnceAndThenBoughtForDiamonds) {
    ExpeditionMgr& expedition = ExpeditionMgr::Instance();
    expedition.GetBoxReq(1, true);
    Run(0.5F);
    EXPECT_FALSE(expedition.IsBoxFreeGet(1)) << "its pass level is not reached";
    Gm("expeditiondepth 1 3");
    const std::uint32_t tonics = ItemMgr::Instance().GetItemNumber(kBoxItem);
    // Both requests leave before any frame runs, so the second cannot know the answer to the
    // first. One reply and two more items show that the box was given once.
    expedition.GetBoxReq(1, true);
    expedition.GetBoxReq(1, true);
    Run(0.5F);
    EXPECT_TRUE(expedition.IsBoxFreeGet(1));
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kBoxItem), tonics + 2)
        << "the box's items as well as its gold";
    EXPECT_EQ(server.Wire().Count(MSG_EXPEDITION_BOXRWD_GET_RES), 1);
    ASSERT_EQ(expedition.GetBuyBoxMaxCnt(), 1U);
    expedition.GetBoxReq(1, false);
    Run(0.5F);
    // The purchase is counted apart from the free opening. It takes 20 of the 100 diamonds, which
    // leaves 80.
    EXPECT_EQ(expedition.GetBuyBoxCnt(1), 1U);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 80U)
        << "the first price";
    EXPECT_EQ(server.Wire().Last<MSG::MsgExpetionBoxGetReq>(MSG_EXPEDITION_BOXRWD_GET_REQ)->getType, 2U);
}

TEST_F(ExpeditionSandbox, ATeamThatBreaksTheRulesStartsNothing) {
    // In order: an empty team, one pet twice, an id that is not one of the role's pets, and a pet
    // that is in both the team and the backups.
    const struct {
        List<std::uint64_t> team;
        List<std::uint64_t> backups;
    } cases[] = {
        {{}, {}},
        {{TeamPet(2), TeamPet(2)}, {}},
        {{TeamPet(2), 987654}, {}},
        {{TeamPet(2)}, {TeamPet(2)}},
    };
    for (const auto& [team, backups] : cases) {
        MSG::MsgExpeditionBattleReq request;
        request.diffculty = 1;
        request.petTeamId = team;
        request.backupPetId = backups;
        net.SendMsg(MSG_EXPEDITION_BATTLE_REQ, request);
        Run(0.5F);
    }
    // This team is sound, so only the difficulty can stop it: the new role has not beaten
    // difficulty 1.
    MSG::MsgExpeditionBattleReq hell;
    hell.diffculty = 2;
    hell.petTeamId = {TeamPet(2)};
    net.SendMsg(MSG_EXPEDITION_BATTLE_REQ, hell);
    Run(0.5F);
    // The count covers the whole test, so a single accepted request among the five would show
    // here.
    EXPECT_EQ(server.Wire().Count(MSG_EXPEDITION_BATTLE_RES), 0);
    EXPECT_FALSE(FightMgr::Instance().IsInFight());
}

}  // namespace
}  // namespace wm
