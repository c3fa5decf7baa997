/*
 * Plays the trainer challenge window against the sandbox server: its lists of maps and trainers,
 * stars and star boxes, sweeps, and the fights that can be bought. A fixture arranges the role's
 * record with a GM command while entering the world; the tests then open the window, tap, let
 * requests and replies settle, and read the shown nodes. Some replies are fed in by hand through
 * Receive to bring about cases the sandbox would not send. One test needs no window and works on a
 * bare map row.
 */
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/reward_item.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"
#include "support/log_check.h"
#include "world/map/world_map_config.h"
#include "world/npc/challenge/world_npc_new_ui.h"
#include "world/npc/fight/npc_fight_config.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"

namespace wm {
namespace {

// Kestrel is listed under map 1000 and Rowan under 2000. The elite Kestrel has an id of its own
// and is listed under the elite tab.
constexpr std::uint32_t kKestrel = 100007;
constexpr std::uint32_t kRowan = 100101;
constexpr std::uint32_t kEliteKestrel = 100017;
// The maps hang below LContainer and the trainers below LeftContainer; the two are easily mixed
// up.
constexpr char kMaps[] = "WorldNpcNewUI/LContainer/NewScrollView/Grid";
constexpr char kTrainers[] = "WorldNpcNewUI/LeftContainer/NewScrollView/Table";
constexpr char kPanel[] = "WorldNpcNewUI/RightContainer";
constexpr char kBar[] = "WorldNpcNewUI/TopContainer";

// Boxes count from 1 in the node names but from 0 in the messages. Box(2, "LightSprite") ends in
// RwdButton2/LightSprite, and its reward has index 1.
std::string Box(int number, std::string_view part = {}) {
    const std::string box = std::string(kBar) + "/RwdButton" + std::to_string(number);
    return part.empty() ? box : box + "/" + std::string(part);
}

/// The challenge window against the sandbox, for a new role in the village.
class NpcChallenges : public test::SandboxWindowTest {
protected:
    explicit NpcChallenges(const char* arrange = "") {
        // The command runs on the server's session during entry, so the record is in place before
        // a test body opens the window. The lambda keeps the bare pointer, which the fixtures fill
        // with string literals.
        EnterWorld([arrange](sandbox::Session& session) {
            if (*arrange != 0) {
                sandbox::RunGmCommand(session, arrange);
            }
        });
    }

    /// The shown rows' texts at `label`, in the order of the list.
    List<std::string> Listed(std::string_view list, std::string_view label) const {
        List<Handle<Node>> rows =
            test::Target(std::string(list)).Require()->Children().FindAll([](const Handle<Node>& row) {
                return row->ActiveSelf();
            });
        // Rows are put in order by node name, as their order among the children need not be that
        // of the list.
        rows.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return a->Name() < b->Name(); });
        List<std::string> texts;
        for (const Handle<Node>& row : rows) {
            const Handle<Node> part = row->Find(label);
            // A part that is missing or hidden gives "-", so the texts keep their places. A locked
            // map shows "-" for MapLabel and its name for LockMapLabel.
            texts.push_back(part && part->ActiveInHierarchy() ? TextOf(part) : "-");
        }
        return texts;
    }

    // Counts from the start of the test, entry included, so most callers take a count before the
    // step they check.
    int Sent(MsgTypes type) { return server.Wire().Count(type); }

    /// Each shown map row's mark, in the order of the list: "selected", "open" or "locked".
    List<std::string> Marks() const {
        List<Handle<Node>> rows = test::Target(kMaps).Require()->Children().FindAll(
            [](const Handle<Node>& row) { return row->ActiveSelf(); });
        rows.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return a->Name() < b->Name(); });
        List<std::string> marks;
        for (const Handle<Node>& row : rows) {
            const auto shows = [&](std::string_view part) { return row->Find(part)->ActiveSelf(); };
            // The lock is asked first, so a row that shows both the lock and the selection counts
            // as locked.
            marks.push_back(shows("LockBgSprite") ? "locked" : shows("BgSprite") ? "selected" : "open");
        }
        return marks;
    }

    /// The looks of the sweep-once and sweep-ten buttons.
    List<std::string> SweepSprites() const {
        List<std::string> sprites;
        for (const char* button : {"AutoButton", "AutoTenButton"}) {
            sprites.push_back(Get<Sprite>(std::string(kPanel) + "/DownContainer/" + button)->SpriteName());
        }
        return sprites;
    }

    /// The glow is an effect, not a drawing of the box's own.
    bool Glows(int box) const { return test::Target(Box(box, "LightSprite")).Require()->ActiveSelf(); }
};

/// Kestrel already beaten with two stars.
class BeatenOnce : public NpcChallenges {
protected:
    // The last number is the stars won. EliteUsedUp adds one more, the fights already used today.
    BeatenOnce() : NpcChallenges("npcfight 100007 1 2") {}
};

using NpcChallengeGallery = BeatenOnce;

TEST_F(BeatenOnce, OpensOnThePlayersMapWithItsStarsAndSelectsTheFirstTrainer) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    // The three maps not open yet are listed locked, and not asked for.
    EXPECT_EQ(Listed(kMaps, "MapLabel"), (List<std::string>{"Willowbrook", "Clover Meadow", "-", "-", "-"}));
    EXPECT_EQ(Listed(kMaps, "LockMapLabel"),
              (List<std::string>{"-", "-", "Saltwhistle", "Emberpeak", "Hushwood"}));
    // Kestrel is the one trainer of this map, so his two of three stars are the map's whole count.
    EXPECT_EQ(Listed(kMaps, "NumLabel"), (List<std::string>{"2/3", "0/3", "-", "-", "-"}));
    EXPECT_EQ(Listed(kTrainers, "NpcNameLabel"), (List<std::string>{"Kestrel"}));
    EXPECT_EQ(WorldNpcNewUI::Instance().GetSelectedNpcId(), kKestrel);
    ASSERT_TRUE(IsShown(kPanel));
    EXPECT_TRUE(IsShown(std::string(kPanel) + "/TopContainer/StarContainer/Star2/NewSprite"));
    EXPECT_FALSE(IsShown(std::string(kPanel) + "/TopContainer/StarContainer/Star3/NewSprite"));
    EXPECT_EQ(TextOf(std::string(kPanel) + "/TopContainer/RresidueLabel/RresidueNumLabel"), "No limit");
    EXPECT_EQ(TextOf(std::string(kPanel) + "/DownContainer/AutoTenButton/NewLabel"), "Sweep 10");
    EXPECT_TRUE(IsShown(std::string(kPanel) + "/DownContainer/ChallengeButton"));
    EXPECT_FALSE(IsShown(std::string(kPanel) + "/DownContainer/ResetButton"));
    // Two stars are not enough to sweep: both sweep buttons look so.
    EXPECT_EQ(SweepSprites(), (List<std::string>{"GrayBtn", "GrayBtn"}));
}

/// Kestrel beaten with all three stars.
class ThreeStarred : public NpcChallenges {
protected:
    ThreeStarred() : NpcChallenges("npcfight 100007 1 3") {}
};

TEST_F(ThreeStarred, ThreeStarsMakeTheSweepButtonsReady) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    ASSERT_EQ(WorldNpcNewUI::Instance().GetSelectedNpcId(), kKestrel);
    EXPECT_EQ(SweepSprites(), (List<std::string>{"qxan", "qxan"}));
}

TEST_F(NpcChallenges, AnotherMapListsItsTrainersAndAChallengeReturnsToTheSameTrainer) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    TapText("Clover Meadow");
    Settle(server);
    EXPECT_EQ(Listed(kTrainers, "NpcNameLabel"), (List<std::string>{"Rowan"}));
    ASSERT_EQ(WorldNpcNewUI::Instance().GetSelectedNpcId(), kRowan);
    // Taken after the window has settled, so the difference below belongs to the tap alone.
    const int fights = Sent(MSG_NPC_FIGHT_REQ);
    Tap(std::string(kPanel) + "/DownContainer/ChallengeButton");
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_FIGHT_REQ), fights + 1);
    EXPECT_FALSE(WorldNpcNewUI::Instance().IsVisible());
    // Only the trainer is given; the window has to find map 2000 from him.
    WorldNpcNewUI::Instance().ShowByNpcConfigId(kRowan);
    Settle(server);
    EXPECT_EQ(WorldNpcNewUI::Instance().GetCurWorldMapConfig()->ID, 2000U);
    EXPECT_EQ(WorldNpcNewUI::Instance().GetSelectedNpcId(), kRowan);
}

// Every list that comes in marks the rows again: the selection follows the tapped map, and a map opened
// meanwhile loses its lock.
TEST_F(NpcChallenges, EachListMarksTheRowsAsTheMapsNowStand) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    EXPECT_EQ(Marks(), (List<std::string>{"selected", "open", "locked", "locked", "locked"}));
    TapText("Clover Meadow");
    Settle(server);
    EXPECT_EQ(Marks(), (List<std::string>{"open", "selected", "locked", "locked", "locked"}));
    MSG::MsgMapItemInfoSync opened;
    const auto saltwhistle = MakeRef<MSG::MsgMapItemInfo>();
    saltwhistle->mapId = 1001;
    // Opening the map does not have to redraw the rows by itself. The list received below is what
    // makes them marked again.
    saltwhistle->isOpen = true;
    opened.itemInfos.push_back(saltwhistle);
    Receive(MSG_MAP_ITEMINFO_SYNC, opened);
    MSG::MsgNpcMapNpcRes list;
    // The list belongs to map 1000 while Clover Meadow, map 2000, is selected. It must refresh the
    // marks without pulling the selection over to its own map.
    list.mapId = 1000;
    Receive(MSG_NPC_MAP_NPC_RES, list);
    Settle(server);
    EXPECT_EQ(Marks(), (List<std::string>{"open", "selected", "open", "locked", "locked"}));
}

TEST_F(NpcChallenges, RepliesWithoutEntriesOrWithoutAnOpenWindowDrawNothingAndAskNothing) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    // An empty list counts as no stars won.
    MSG::MsgNpcFightInfoRes empty;
    // The reply names the selected trainer, so it is meant for the panel that is open.
    empty.npcCfgId = kKestrel;
    Receive(MSG_NPC_FIGHTINFO_RES, empty);
    Settle();
    EXPECT_FALSE(IsShown(std::string(kPanel) + "/TopContainer/StarContainer/Star1/NewSprite"));
    WorldNpcNewUI::Instance().SetVisible(false);
    Settle(server);
    // Counted after the window has closed and settled, so that a request sent until then is not
    // blamed on the replies below.
    const int asked = Sent(MSG_NPC_FIGHTINFO_REQ);
    MSG::MsgNpcBuyFightCntRes bought;
    bought.npcCfgId = kKestrel;
    Receive(MSG_NPC_BUYFIGHTCNT_RES, bought);
    MSG::MsgNpcMapNpcRes list;
    list.mapId = 1000;
    Receive(MSG_NPC_MAP_NPC_RES, list);
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), asked);
}

TEST_F(NpcChallenges, ReopeningWithoutATrainerOrForAnUnknownOneShowsTheLastMap) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    TapText("Clover Meadow");
    Settle(server);
    WorldNpcNewUI::Instance().SetVisible(false);
    Settle(server);
    // Zero stands for no trainer and 999999 for one that the tables lack. Both must fall back on
    // map 2000, the last one shown.
    for (const std::uint32_t npcId : {0U, 999999U}) {
        WorldNpcNewUI::Instance().ShowByNpcConfigId(npcId);
        Settle(server);
        ASSERT_TRUE(WorldNpcNewUI::Instance().IsVisible());
        EXPECT_EQ(WorldNpcNewUI::Instance().GetCurWorldMapConfig()->ID, 2000U);
        EXPECT_EQ(Listed(kTrainers, "NpcNameLabel"), (List<std::string>{"Rowan"}));
        // Closing in between makes the second round a true reopening as well.
        WorldNpcNewUI::Instance().SetVisible(false);
        Settle(server);
    }
}

TEST_F(NpcChallenges, TrainerRowsStandInTheirOwnOrderWithTheirSmallHeads) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    MSG::MsgNpcMapNpcRes list;
    list.mapId = 1000;
    // Rowan is sent first on purpose: if the rows kept the order of the message, he would stand on
    // top.
    for (const std::uint32_t npcId : {kRowan, kKestrel}) {
        const auto npc = MakeRef<MSG::MsgNpcMapNpcInfo>();
        npc->npcId = npcId;
        list.mapNpcInfo.push_back(npc);
    }
    Receive(MSG_NPC_MAP_NPC_RES, list);
    RunFor(0.1F);
    const auto rowOf = [this](std::string_view name) {
        // Hidden rows are passed over, and a name that is not found gives an empty handle, which
        // the assertion below catches.
        return Find(kTrainers)->Children().Find([&](const Handle<Node>& row) {
            return row->ActiveSelf() && TextOf(row->Find("NpcNameLabel")) == name;
        });
    };
    const Handle<Node> kestrel = rowOf("Kestrel");
    const Handle<Node> rowan = rowOf("Rowan");
    ASSERT_TRUE(kestrel && rowan);
    // A greater y is further up.
    EXPECT_GT(kestrel->LocalPosition().y, rowan->LocalPosition().y) << "Kestrel's fights come first";
    EXPECT_EQ(kestrel->Find("NpcHeadSprite")->Get<Sprite>()->SpriteName(), "Trainer_lite");
}

// Any person of the sample who has a normal fight can stand in the list, so each needs a small head.
TEST_F(NpcChallenges, EveryFighterRowShowsAHeadTheAtlasHas) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    MSG::MsgNpcMapNpcRes list;
    list.mapId = 1000;
    // Goes through the table instead of naming people, so a fighter added to the sample is checked
    // without a change here.
    for (const Ref<NpcConfig>& npc : NpcConfigMgr::Instance().config.Values()) {
        if (npc->NpcFightCfgMgr.config.Get(eNpcFightDifficultyType::eNFDT_Normal)) {
            const auto entry = MakeRef<MSG::MsgNpcMapNpcInfo>();
            entry->npcId = npc->ID;
            list.mapNpcInfo.push_back(entry);
        }
    }
    // With an empty list the loop over the rows would check nothing and still pass.
    ASSERT_FALSE(list.mapNpcInfo.empty());
    Receive(MSG_NPC_MAP_NPC_RES, list);
    RunFor(0.1F);
    for (const Handle<Node>& row : Find(kTrainers)->Children()) {
        if (row->ActiveSelf()) {
            const Handle<Sprite> head = row->Find("NpcHeadSprite")->Get<Sprite>();
            EXPECT_NE(head->GetAtlasSprite(), nullptr)
                << TextOf(row->Find("NpcNameLabel")) << " has no head " << head->SpriteName();
        }
    }
}

TEST_F(BeatenOnce, StarBoxesGlowFromTheirThresholdAndOpenOnce) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    EXPECT_EQ(TextOf(std::string(kBar) + "/NumLabel"), "2/3");
    // Two stars reach the thresholds of the first two boxes but not that of the third.
    EXPECT_TRUE(Glows(1));
    EXPECT_TRUE(Glows(2));
    EXPECT_FALSE(Glows(3));
    EXPECT_TRUE(IsShown(Box(3, "GreenOffSprite")));
    const int claims = Sent(MSG_MAP_NPCSTAR_GETREWARD_REQ);
    // The client refuses this box by itself: a message is shown and no request goes out.
    Tap(Box(3));
    Settle(server);
    EXPECT_EQ(Sent(MSG_MAP_NPCSTAR_GETREWARD_REQ), claims);
    EXPECT_TRUE(Shows("Win more stars"));
    // Read just before the claim, because only the difference is known: the second box holds 400
    // gold.
    const std::uint64_t gold = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold);
    Tap(Box(2));
    Settle(server);
    EXPECT_EQ(Sent(MSG_MAP_NPCSTAR_GETREWARD_REQ), claims + 1);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), gold + 400);
    EXPECT_TRUE(IsShown(Box(2, "GreenOnSprite")));
    EXPECT_FALSE(Glows(2));
}

TEST_F(BeatenOnce, AStarBoxReplyForAnUnknownBoxOrAnotherMapLeavesTheShownBoxes) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    // Map 4242 does not exist and map 1000 has no box with index 3, so these two log an error. Box
    // 0 of map 2000 is real but not on show, and is passed over without one.
    const std::pair<std::uint32_t, std::uint32_t> replies[] = {{4242, 0}, {1000, 3}, {2000, 0}};
    for (const auto& [mapId, index] : replies) {
        MSG::MsgMapNpcStarGetRewardRes reply;
        reply.mapId = mapId;
        reply.index = index;
        Receive(MSG_MAP_NPCSTAR_GETREWARD_RES, reply);
        Settle();
        // The first box is ready and unclaimed, so a reply wrongly applied to the shown map would
        // put out its glow.
        EXPECT_TRUE(Glows(1)) << mapId << " " << index;
    }
    EXPECT_EQ(test::ExpectError("no star box"), 2);
}

/// An elite trainer of the village whose three fights of today are used up, and diamonds for one purchase.
class EliteUsedUp : public NpcChallenges {
protected:
    EliteUsedUp() : NpcChallenges("npcfight 100017 1 3 3") {
        // Currency 2 is the diamonds. A fight costs 20, so 25 pay for one and leave 5.
        Gm("setcurrency 2 25");
        WorldNpcNewUI::Instance().ShowByCurrentMap();
        Settle(server);
        Tap(kEliteTab);
        Settle(server);
    }

    // The chosen tab is kept in the local save, which outlasts the window, and later tests would
    // open on the elite maps.
    ~EliteUsedUp() override { LocalSave::SetBool(LocalSaveDef::WORLD_NPC_NEW_UI_ELITE_TOGGLE, false); }

    std::string Down(std::string_view part) const {
        return std::string(kPanel) + "/DownContainer/" + std::string(part);
    }

    std::string FightsLeft() const {
        return TextOf(std::string(kPanel) + "/TopContainer/RresidueLabel/RresidueNumLabel");
    }

    static constexpr char kEliteTab[] = "WorldNpcNewUI/LContainer/TopContainer/RButton";
};

using EliteGallery = EliteUsedUp;

TEST_F(EliteUsedUp, TheEliteTabListsTheEliteMapsAndAUsedUpTrainerOffersToBuy) {
    EXPECT_EQ(Listed(kMaps, "MapLabel"), (List<std::string>{"Elite Willowbrook", "Elite Clover Meadow"}));
    EXPECT_EQ(Listed(kTrainers, "NpcNameLabel"), (List<std::string>{"Kestrel the Bold", "Pip the Quick"}));
    ASSERT_EQ(WorldNpcNewUI::Instance().GetSelectedNpcId(), kEliteKestrel);
    EXPECT_EQ(FightsLeft(), "0/3");
    // The sweep takes the fights left where they are limited: 0 here and 3 for Pip below, against
    // 10 for a normal trainer without a limit.
    EXPECT_EQ(TextOf(Down("AutoTenButton/NewLabel")), "Sweep 0");
    EXPECT_TRUE(IsShown(Down("ResetButton")));
    EXPECT_FALSE(IsShown(Down("ChallengeButton")));
    // This trainer has all three stars, so here the buttons are grey for want of fights, not of
    // stars.
    EXPECT_EQ(SweepSprites(), (List<std::string>{"GrayBtn", "GrayBtn"}));
    // A trainer with fights left challenges, and counts down from three.
    TapText("Pip the Quick");
    Settle(server);
    EXPECT_EQ(FightsLeft(), "3/3");
    EXPECT_EQ(TextOf(Down("AutoTenButton/NewLabel")), "Sweep 3");
    EXPECT_TRUE(IsShown(Down("ChallengeButton")));
    EXPECT_FALSE(IsShown(Down("ResetButton")));
}

TEST_F(EliteUsedUp, AFightIsBoughtForItsPriceOnceAndThenTheVipLevelLimitsIt) {
    Tap(Down("ResetButton"));
    Settle();
    ASSERT_TRUE(Shows("Buy one more fight for 20 diamonds?"));
    TapText("OK");
    Settle(server);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 5U);
    // The count follows the server's reply.
    EXPECT_EQ(FightsLeft(), "1/3");
    EXPECT_TRUE(IsShown(Down("ChallengeButton")));
    // Uses the fights up again on the server but leaves the purchase on record, so the next tap
    // meets the daily limit and not a free fight.
    server.WithSession(
        [](sandbox::Session& session) { sandbox::RunGmCommand(session, "npcfight 100017 1 3 3"); });
    // Another trainer and back asks the server again.
    TapText("Pip the Quick");
    Settle(server);
    TapText("Kestrel the Bold");
    Settle(server);
    // The first purchase is already in this count, so it must simply stay the same.
    const int asked = Sent(MSG_NPC_BUYFIGHTCNT_REQ);
    Tap(Down("ResetButton"));
    Settle();
    // A role without VIP may buy one fight a day: the next is the VIP offer.
    EXPECT_FALSE(Shows("diamonds?"));
    EXPECT_TRUE(Shows("VIP"));
    EXPECT_EQ(Sent(MSG_NPC_BUYFIGHTCNT_REQ), asked);
    // Nor does the server sell it when asked anyway.
    server.WithSession(
        [](sandbox::Session& session) { sandbox::RunGmCommand(session, "setcurrency 2 100"); });
    // Goes past the window and its VIP check straight to the request, with enough diamonds that
    // the price cannot be the reason for a refusal.
    NpcMgr::Instance().BuyFightCnt(kEliteKestrel);
    Settle(server);
    // The single reply is that of the first purchase: a refused one gets none, and the 100
    // diamonds stay.
    EXPECT_EQ(Sent(MSG_NPC_BUYFIGHTCNT_RES), 1);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 100U);
}

TEST_F(EliteUsedUp, WithoutTheDiamondsNothingIsBoughtAndTheNextDayGivesTheFightsBack) {
    // Half the price of 20. The client still asks for the purchase to be confirmed, but sends
    // nothing after the OK.
    Gm("setcurrency 2 10");
    Tap(Down("ResetButton"));
    Settle();
    TapText("OK");
    Settle(server);
    EXPECT_TRUE(Shows("You do not have enough diamonds."));
    EXPECT_EQ(Sent(MSG_NPC_BUYFIGHTCNT_REQ), 0);
    EXPECT_EQ(FightsLeft(), "0/3");
    // Moves the server a day on. The window learns of it only by asking again, which the change to
    // Pip and back brings about.
    server.SetClockOffset(std::chrono::hours(24));
    TapText("Pip the Quick");
    Settle(server);
    TapText("Kestrel the Bold");
    Settle(server);
    EXPECT_EQ(FightsLeft(), "3/3");
}

TEST_F(EliteGallery, EliteTab) {
    ShotAtEveryShape("world_npc_challenge_elite");
}

// Each outer list has one entry per box, and some are shorter than others. Box 0 has two items but
// one number, so 7002 is dropped; its 100 gold follows, and 0 diamonds give no entry. Box 1 has an
// item without a number and no gold, which leaves its 5 diamonds. Box 2 lies beyond the lists and
// gives nothing.
TEST(NpcStarRewards, ABoxGivesItsItemsThenGoldThenDiamondsAndSkipsWhatTheRowLacks) {
    WorldMapConfig map;
    map.NpcStar = {1, 2};
    map.NpcGetGold = {100};
    map.NpcGetDiamond = {0, 5};
    map.NpcItem = {{7001, 7002}, {7003}};
    map.NpcItemNumber = {{2}};
    // Writes a reward as kind:id x number without the space, where kind 200 is an item, 1 gold and
    // 2 diamonds. Gold and diamonds have id 0.
    const auto kinds = [&](std::uint32_t box) {
        List<std::string> shown;
        for (const Ref<RewardItem>& reward : map.GetNpcStarRewardList(box)) {
            shown.push_back(
                Format("{0}:{1}x{2}", static_cast<int>(reward->rwdType), reward->id, reward->number));
        }
        return shown;
    };
    EXPECT_EQ(kinds(0), (List<std::string>{"200:7001x2", "1:0x100"}));
    EXPECT_EQ(kinds(1), (List<std::string>{"2:0x5"}));
    EXPECT_TRUE(kinds(2).empty());
    EXPECT_EQ(test::ExpectError("only"), 2);
}

TEST_F(NpcChallengeGallery, Challenges) {
    WorldNpcNewUI::Instance().ShowByCurrentMap();
    Settle(server);
    ShotAtEveryShape("world_npc_challenge");
}

}  // namespace
}  // namespace wm
