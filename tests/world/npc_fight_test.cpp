/*
 * Exercises trainer fights at three depths: the rule checks on hand-built messages, the facade's
 * exchanges with a sandbox server, and a picture of the sweep result. Hand-built answers enter
 * through Receive or as arguments, while the server tests call the facade and let Settle carry the
 * replies back. Outcomes are read from the text on screen, the wire log and the managers' stored
 * state. Several tests write to configuration rows that the game code reads too, so such a write
 * takes effect for whatever runs after it in the test.
 */
#include "config/item_config.h"
#include "engine/gui/label.h"
#include "engine/scene/node.h"
#include "engine/tween/transform_tweens.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/stamina.pb.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "protocol/world/quest.pb.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "world/npc/fight/npc_exclamation_mark_widget.h"
#include "world/npc/fight/npc_fight_facade.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/fight/npc_fight_pet_tool.h"
#include "world/npc/fight/npc_fight_tool.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/objects/hud_utility.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum eNpcFightDifficultyType;

constexpr std::uint32_t kKestrel = 100007;
constexpr std::uint32_t kRowan = 100101;
constexpr std::uint32_t kPipwhirl = 10;
constexpr std::uint32_t kDewTonic = 100100;

// The defaults describe a trainer not fought yet. Entry(eNFDT_Normal, 10, true, 3, 2) is one
// beaten with three stars, fought ten times today and with two extra fights bought.
Ref<MSG::MsgNpcFightInfo> Entry(eNpcFightDifficultyType difficulty, std::uint32_t today = 0, bool won = false,
                                std::uint32_t stars = 0, std::uint32_t bought = 0) {
    const auto entry = MakeRef<MSG::MsgNpcFightInfo>();
    entry->diffcultyType = static_cast<std::uint32_t>(difficulty);
    entry->todayFightCnt = today;
    entry->isWined = won;
    entry->starNumber = stars;
    entry->buyFightCnt = bought;
    return entry;
}

// An empty list is a meaningful input: it is an answer without an entry for any difficulty, and
// the tests use it to check that nothing gets allowed on the strength of it.
Ref<MSG::MsgNpcFightInfoRes> Answer(std::uint32_t npcCfgId, List<Ref<MSG::MsgNpcFightInfo>> entries) {
    const auto answer = MakeRef<MSG::MsgNpcFightInfoRes>();
    answer->npcCfgId = npcCfgId;
    answer->npcFightInfo = std::move(entries);
    return answer;
}

// Returns the row the game itself reads, so a field written through the result changes later
// checks. The trainer must exist in the table, as its row is dereferenced at once.
Ref<NpcFightConfig> FightRow(std::uint32_t npcCfgId, eNpcFightDifficultyType difficulty) {
    return NpcConfigMgr::Instance().GetConfig(npcCfgId)->NpcFightCfgMgr.GetConfig(difficulty);
}

class NpcFights : public test::WindowTest {
protected:
    // CheckCanFightNpc takes no power argument, so the value has to reach it through the game
    // state that this sync updates.
    void SetPower(std::uint32_t power) {
        MSG::MsgPowerInfoSync sync;
        sync.powerVal = power;
        Receive(MSG_POWER_INFO_SYNC, sync);
    }
};

using NpcFightGallery = NpcFights;

// The slot fixes species, level and two skills and leaves the rest open. Sex may come out as 1 or
// 2, so the pet is built eight times to put more than one result through the same checks.
TEST_F(NpcFights, AnNpcPetGetsWhatItsSlotLeavesOpen) {
    NpcPetFightInfoConfig slot;
    slot.petId = kPipwhirl;
    slot.Level = 5;
    // An ability of 0 counts as open and falls back to the first ability in the species row.
    slot.Ability = {0};
    // skillIndex is the position counted from 1, so {1011, 0, 1013} gives two skills with the
    // indices 1 and 3. Closing the gap would move the second one to 2.
    slot.SkillId = {1011, 0, 1013};
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(kPipwhirl);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Ref<MSG::MsgPetInfo> pet = NpcFightPetTool::CreateMsgPetInfo(&slot);
        EXPECT_TRUE(pet->sex == 1 || pet->sex == 2);
        EXPECT_EQ(pet->abilityType, static_cast<std::uint32_t>(species->Ability.front()));
        EXPECT_EQ(pet->star, static_cast<std::uint32_t>(species->Rank));
        ASSERT_EQ(pet->skillInfo.Count(), 2);
        EXPECT_EQ(pet->skillInfo[0]->skillIndex, 1U);
        EXPECT_EQ(pet->skillInfo[1]->skillIndex, 3U) << "the 0 keeps its slot empty";
        EXPECT_EQ(pet->petTrainInfo.Count(), 6);
        EXPECT_EQ(pet->petTrainInfo.front()->level, 0U);
        EXPECT_EQ(pet->petTrainDegreeInfo->degree, 1U);
        EXPECT_EQ(pet->intimacyLv, 1U);
        EXPECT_EQ(pet->intimacyAttrValue, List<std::uint32_t>(6, 0));
    }
    // A missing slot yields no pet at all instead of one made of defaults.
    EXPECT_EQ(NpcFightPetTool::CreateMsgPetInfo(nullptr), nullptr);
}

// An ordinary trainer still gives the full 1 or 10 after five fights. The elite cases fit three
// fights a day: after 2 a request for ten shrinks to 1, and after 3 or 7 it is 0, so a count
// beyond the limit must not wrap around below zero.
TEST_F(NpcFights, ATenFightRequestRunsWhatIsLeftToday) {
    const struct {
        bool elite;
        bool isTen;
        std::uint32_t today;
        std::uint32_t fights;
    } cases[] = {{false, false, 5, 1}, {false, true, 5, 10}, {true, false, 2, 1},
                 {true, true, 2, 1},   {true, true, 3, 0},   {true, true, 7, 0}};
    const Ref<NpcFightConfig> row = FightRow(kKestrel, eNFDT_Normal);
    const Ref<SceneConfig> village = SceneConfigMgr::Instance().GetConfig(1);
    for (const auto& [elite, isTen, today, fights] : cases) {
        // The elite flag sits on the scene row, not on the trainer's, so it is set again before
        // each case is counted.
        village->IsElite = elite;
        EXPECT_EQ(NpcFightTool::GetFightCnt(Entry(eNFDT_Normal, today), row, isTen), fights)
            << elite << isTen << today;
    }
}

// With power 0 both conditions fail and only the power message may show, which pins the order of
// the checks. At 60 the power check passes and the missing normal win becomes the reason.
TEST_F(NpcFights, PowerIsCheckedBeforeTheEasierWin) {
    const Ref<MSG::MsgNpcFightInfoRes> answer = Answer(kKestrel, {Entry(eNFDT_Normal), Entry(eNFDT_Hard)});
    const Ref<NpcFightConfig> hard = FightRow(kKestrel, eNFDT_Hard);
    SetPower(0);
    EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(hard, answer, false, false, nullptr));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("not have enough power"));
    EXPECT_FALSE(Shows("normal fight first"));
    SetPower(60);
    EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(hard, answer, false, false, nullptr));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Win the normal fight first."));
    // The normal entry is first in the list, and its win is what opens the hard fight.
    answer->npcFightInfo.front()->isWined = true;
    EXPECT_TRUE(NpcFightTool::CheckCanFightNpc(hard, answer, false, false, nullptr));
    // Power is still 60 here, so the refusal comes from the absence of an entry.
    EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(hard, Answer(kKestrel, {}), false, false, nullptr));
}

TEST_F(NpcFights, AnUnfinishedQuestGateNamesItsQuest) {
    const Ref<NpcFightConfig> normal = FightRow(kKestrel, eNFDT_Normal);
    // The row now asks for quest 1, the same id that the sync below reports as accepted. Power is
    // raised to 60 so that a lack of it cannot be what refuses the fight.
    normal->FinishQuestCanFight = 1;
    SetPower(60);
    // The first step of the main line is still under way.
    MSG::MsgQuestAcceptedQuestSync quests;
    quests.questInfoList.push_back(MakeRef<MSG::MsgQuestInfo>());
    quests.questInfoList.front()->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
    quests.questInfoList.front()->baseInfo->questId = 1;
    quests.questInfoList.front()->baseInfo->questStatus = 4;
    Receive(MSG_QUEST_ACCEPTED_QUEST_SYNC, quests);
    EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(normal, Answer(kKestrel, {Entry(eNFDT_Normal)}), false, false,
                                                nullptr));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Finish the quest \"Morning in Willowbrook\" first."));
}

TEST_F(NpcFights, ExtraFightsAreOfferedOnlyOnceTodaysAreUsed) {
    const Ref<NpcConfig> kestrel = NpcConfigMgr::Instance().GetConfig(kKestrel);
    const Ref<NpcFightConfig> row = FightRow(kKestrel, eNFDT_Normal);
    // Two prices mean two extra fights at most, and the number already bought picks the price:
    // with 1 bought the next costs 40, and with 2 bought there is none left.
    row->BuyFightCntCostDiamond = {20, 40};
    // Nine fights today leave one of the ten open, so no purchase is offered yet.
    NpcFightFacade::BuyCnt(kestrel, row, Answer(kKestrel, {Entry(eNFDT_Normal, 9)}));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("once today's are used up"));
    NpcFightFacade::BuyCnt(kestrel, row, Answer(kKestrel, {Entry(eNFDT_Normal, 10, true, 3, 2)}));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("No more extra fights"));
    NpcFightFacade::BuyCnt(kestrel, row, Answer(kKestrel, {Entry(eNFDT_Normal, 10, true, 3, 1)}));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("for 40 diamonds?"));
    // No entry at all is no count to judge by.
    NpcFightFacade::BuyCnt(kestrel, row, Answer(kKestrel, {}));
}

TEST_F(NpcFights, TheMarkEndsByItsTweenOrAfterTwoSeconds) {
    const Handle<Node> head = Node::Create("Head");
    NpcExclamationMarkWidget mark;
    int ends = 0;
    mark.Show(head, [&] { ++ends; });
    // This is short of the two-second limit, so only the tween can have ended the show.
    RunFor(1.3F);
    EXPECT_EQ(ends, 1) << "the tween has ended";

    mark.Show(head, [&] { ++ends; });
    // A disabled tween does not reach its end, which leaves the time limit alone to finish the
    // show: nothing after 1.5 seconds, done after 2.1.
    HudUtility::GetNpcPanelGO()->FindByName("MarkSprite")->Get<TweenScale>()->SetEnabled(false);
    RunFor(1.5F);
    EXPECT_EQ(ends, 1) << "a tween that never ends holds the show two seconds";
    RunFor(0.6F);
    EXPECT_EQ(ends, 2);
    // A finish call that comes after the show has ended must not run the callback again.
    mark.OnFinished();
    EXPECT_EQ(ends, 2);
}

/// The facade against the sandbox, which answers for the sample trainers.
class NpcFightRequests : public test::SandboxWindowTest {
protected:
    NpcFightRequests() { EnterWorld(); }

    // The count runs on through a test, so a later expected 2 includes the request already seen as
    // 1.
    int Sent(MsgTypes type) { return server.Wire().Count(type); }
};

TEST_F(NpcFightRequests, AChallengeAsksOnceAndHearsOnlyItsOwnAnswer) {
    const Ref<NpcConfig> kestrel = NpcConfigMgr::Instance().GetConfig(kKestrel);
    NpcFightFacade::FightNpc(kestrel);
    // This call falls while the first question is unanswered and sends nothing, which is why one
    // question and one fight request are expected below.
    NpcFightFacade::FightNpc(kestrel);
    // The challenge window asks about every trainer: an answer about another one is not this one's.
    Receive(MSG_NPC_FIGHTINFO_RES, Answer(kRowan, {Entry(eNFDT_Normal)}));
    EXPECT_EQ(NpcFightFacade::GetPendingNpcCfgId(), kKestrel);
    // The sandbox's own answer arrives here. It matches the pending trainer, so the fight request
    // goes out and the pending id returns to 0.
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), 1);
    EXPECT_EQ(Sent(MSG_NPC_FIGHT_REQ), 1);
    EXPECT_EQ(NpcFightFacade::GetPendingNpcCfgId(), 0U);

    // Answered, so the next challenge may ask at once; a lost connection does not cut the ten seconds short.
    NpcFightFacade::FightNpc(kestrel);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(NpcFightFacade::GetPendingNpcCfgId(), kKestrel);
    // Swallowed, as the second question is still pending: the total becomes 2 and not 3.
    NpcFightFacade::FightNpc(kestrel);
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), 2);
}

TEST_F(NpcFightRequests, ASweepNeedsThreeStarsAndAnEmptyAnswerHasNone) {
    const Ref<NpcConfig> kestrel = NpcConfigMgr::Instance().GetConfig(kKestrel);
    NpcFightFacade::AutoFightNpc(kestrel, false, false, nullptr);
    // Fed in before the sandbox has answered, so the facade judges by the empty list: no entry
    // counts as no stars, and no sweep request goes out.
    Receive(MSG_NPC_FIGHTINFO_RES, Answer(kKestrel, {}));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("three stars before you sweep"));
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_AUTOFIGHT_REQ), 0);
}

TEST_F(NpcFightRequests, TenSweepsSpendTheDaysFightsAndPayEachOne) {
    // Gives Kestrel's normal fight three stars, without which the sweep would be refused.
    server.WithSession(
        [](sandbox::Session& session) { sandbox::RunGmCommand(session, "npcfight 100007 1 3"); });
    const std::uint64_t gold = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold);
    NpcFightFacade::AutoFightNpc(NpcConfigMgr::Instance().GetConfig(kKestrel), true, false, nullptr);
    // Two exchanges are needed: the first brings the fight info that lets the sweep request go
    // out, the second brings the sweep's rewards.
    Settle(server);
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_AUTOFIGHT_REQ), 1);
    EXPECT_EQ(server.Wire().Last<MSG::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES)->fightFinishRwd.Count(), 10);
    // Each of the ten fights pays 300 gold, so the balance must grow by 3000.
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), gold + 10 * 300);
    EXPECT_EQ(NpcFightMgr::Instance().GetFightInfoRes(kKestrel)->npcFightInfo.front()->todayFightCnt, 10U);
}

TEST_F(NpcFightRequests, ANormalTrainerStillFightsOnceTenAreFoughtToday) {
    // The trailing 10 sets the fights already made today. Ten more bring the count to 20, so ten a
    // day does not cap the sweeps of an ordinary trainer.
    server.WithSession(
        [](sandbox::Session& session) { sandbox::RunGmCommand(session, "npcfight 100007 1 3 10"); });
    NpcFightFacade::AutoFightNpc(NpcConfigMgr::Instance().GetConfig(kKestrel), true, false, nullptr);
    Settle(server);
    Settle(server);
    EXPECT_EQ(server.Wire().Last<MSG::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES)->fightFinishRwd.Count(), 10);
    EXPECT_EQ(NpcFightMgr::Instance().GetFightInfoRes(kKestrel)->npcFightInfo.front()->todayFightCnt, 20U);
}

TEST_F(NpcFightRequests, AnExtraFightIsBoughtWithDiamondsOnceTodaysAreUsed) {
    // Today's ten fights must be used up before a purchase is offered, and 50 diamonds cover the
    // first price of 20 with 30 left over.
    server.WithSession([](sandbox::Session& session) {
        sandbox::RunGmCommand(session, "npcfight 100007 1 3 10");
        sandbox::RunGmCommand(session, "setcurrency 2 50");
    });
    // BuyCnt is handed the stored info, so it has to be requested and answered first.
    NpcMgr::Instance().RequireNpcFightInfo(kKestrel);
    Settle(server);
    const Ref<MSG::MsgNpcFightInfoRes> known = NpcFightMgr::Instance().GetFightInfoRes(kKestrel);
    ASSERT_TRUE(known);
    NpcFightFacade::BuyCnt(NpcConfigMgr::Instance().GetConfig(kKestrel), FightRow(kKestrel, eNFDT_Normal),
                           known);
    Settle();
    ASSERT_TRUE(Shows("for 20 diamonds?"));
    TapText("OK");
    Settle(server);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 30U);
    const Ref<MSG::MsgNpcFightInfo> entry =
        NpcFightMgr::Instance().GetFightInfoRes(kKestrel)->npcFightInfo.front();
    // A purchase is recorded in its own count and also takes one fight off today's, from 10 to 9,
    // which makes room for the extra fight.
    EXPECT_EQ(entry->buyFightCnt, 1U);
    EXPECT_EQ(entry->todayFightCnt, 9U);
}

// Before the fights are open, a trainer behind the story says so, and one already answered for shows its
// fights without the words "Not open yet".
TEST_F(NpcFightRequests, AnItemSourceTellsWhyATrainerIsNotOpen) {
    // A main quest the role has not finished, so using it as the gate closes the trainer again.
    constexpr std::uint32_t kLaterMainQuest = 6;
    // Finds the row by its text at each call, so no handle is kept across a new Show. Returns an
    // empty handle if no active row carries the trainer's name.
    const auto trainerRow = [this] {
        for (const Handle<Node>& row : Find("GainApproachUI/NewScrollView/Grid")->Children()) {
            if (row->ActiveSelf() &&
                row->Get<Label>("TopContainer/PlayingLabel")->Text() == "Battle:Kestrel") {
                return row;
            }
        }
        return Handle<Node>();
    };
    server.WithSession(
        [](sandbox::Session& session) { sandbox::RunGmCommand(session, "npcfight 100007 1 3"); });
    NpcMgr::Instance().RequireNpcFightInfo(kKestrel);
    Settle(server);
    GainApproachUI::Instance().Show(kDewTonic);
    Settle(server);
    EXPECT_TRUE(Shows("No daily limit"));
    EXPECT_EQ(Find(trainerRow())->Get<Label>("RightContainer/OpenLabel")->Text(), "");
    Tap(trainerRow());
    Settle();
    EXPECT_TRUE(Shows("This is not open to you yet.")) << "the quest gate is passed";

    // Written to the shared row, so showing the window again is enough for the trainer to count as
    // closed. The tap then gives the story message instead of the earlier one.
    FightRow(kKestrel, eNFDT_Normal)->FinishQuestCanFight = kLaterMainQuest;
    GainApproachUI::Instance().Show(kDewTonic);
    Settle();
    EXPECT_EQ(Find(trainerRow())->Get<Label>("RightContainer/OpenLabel")->Text(), "Not open yet");
    RunFor(3);
    Tap(trainerRow());
    Settle();
    EXPECT_TRUE(Shows("Follow the main story a little further first."));
}

TEST_F(NpcFightRequests, AnItemSourceSweepsTheTrainerThatGivesIt) {
    server.WithSession([](sandbox::Session& session) {
        sandbox::RunGmCommand(session, "npcfight 100007 1 3");
        // With this function opened as well, the source that only explained itself in the test
        // above offers a sweep.
        sandbox::RunGmCommand(session, "openfunc 33");
    });
    Settle(server);
    GainApproachUI::Instance().Show(kDewTonic);
    Settle(server);
    ShotAtEveryShape("npc_item_source_sweep");
    EXPECT_TRUE(Shows("Battle:Kestrel")) << "the title runs straight into the name";
    EXPECT_TRUE(Shows("Sweep x10"));
    Tap("SweepContainer/ThreeButton");
    Settle(server);
    Settle(server);
    // The ten on the button travels as the isTen flag of the request.
    EXPECT_EQ(server.Wire().Last<MSG::MSgNpcAutoFightReq>(MSG_NPC_AUTOFIGHT_REQ)->isTen, true);
}

// A club row is open by its gyms, while its sweep panel and the question to the server take its
// parameter as a trainer.
TEST_F(NpcFightRequests, AClubSourceSweepsTheTrainerItsParameterNames) {
    server.WithSession([](sandbox::Session& session) { sandbox::RunGmCommand(session, "openfunc 33"); });
    Settle(server);
    // A copy of the item, so its sources can be replaced without touching the row in the table.
    const auto club = MakeRef<ItemConfig>(*ItemConfigMgr::Instance().GetConfig(kDewTonic));
    club->MainAccess = {static_cast<int>(eAccessType::eAT_Club)};
    club->SubAccess = {{static_cast<int>(kKestrel)}};
    // Taken after the function has been opened, so only the question raised by showing the source
    // is counted.
    const int asked = Sent(MSG_NPC_FIGHTINFO_REQ);
    GainApproachUI::Instance().Show(club);
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), asked + 1);
    EXPECT_TRUE(Shows("Battle:Kestrel"));
    // Its open test still looks the parameter up among the gyms.
    EXPECT_GE(test::ExpectError("GymConfig no config key 100007"), 1);
}

TEST_F(NpcFightGallery, SweepResultAndMark) {
    MSG::MSgNpcAutoFightRes sweep;
    sweep.starNumber = 3;
    for (int fight = 0; fight < 3; ++fight) {
        const auto reward = MakeRef<MSG::MsgFightFinishReward>();
        reward->gold = 300;
        reward->getExp = 120;
        const auto item = MakeRef<MSG::MsgFightFinishRewardItem>();
        item->itemId = 100100;
        // Item counts of 1, 2 and 3 let the three fights be told apart in the picture.
        item->itemNumber = 1 + fight;
        reward->rwdItems.push_back(item);
        sweep.fightFinishRwd.push_back(reward);
    }
    // Calls the handler for a sweep answer directly, so the picture needs no request and no
    // server.
    NpcFightFacade::OnNpcAutoFightResAction(MakeRef<MSG::MSgNpcAutoFightRes>(sweep));
    RunFor(4);
    Settle();
    ShotAtEveryShape("npc_sweep_result");
}

}  // namespace
}  // namespace wm
