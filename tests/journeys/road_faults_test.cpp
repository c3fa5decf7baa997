// One frame on a road of the game, a request or a message, is dropped, held back or damaged, or a request is
// refused. The player still gets to the end of the road, and the client never shows as done what the server
// has not done.
#include "activities/lottery/lottery_reward_ui.h"
#include "activities/store/store_mgr.h"
#include "config/item_config.h"
#include "items/item_mgr.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "protocol/activity/mail.pb.h"
#include "protocol/activity/store.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_mgr.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/frame_fault.h"
#include "sandbox/server/wire_log.h"
#include "social/mail/mail_mgr.h"
#include "support/game/journey.h"
#include "support/game/rerun.h"
#include "support/game/road_journey.h"
#include "support/game/thorough.h"
#include "support/log_check.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using sandbox::FrameHit;
using test::Move;
using test::Rerun;

/// Which frame is hit, counted from 1 in both directions.
constexpr char kTurnVariable[] = "WILDMERE_TURN";
// Also a signal between processes: a rerun skips with this text, and the thorough loop stops when
// it finds it in the report.
constexpr char kPastTheEnd[] = "The road has no such turn";

// The step of the road's clock. With 60 seconds allowed, a road gets at most 120 looks.
constexpr float kLookSeconds = 0.5F;

/// Long enough for a stall, a request button's wait and a second try.
constexpr float kRoadSeconds = 60;

/// After this long, the player leaves the world and logs in again, to see the server's state afresh.
constexpr float kTrySeconds = 30;

/// A try after a lost answer may be refused by the quests, which report it.
constexpr const char* kFaultReports[] = {"OnQuestErrReturnSync"};

constexpr char kWelcomeMail[] = "m1";
constexpr std::uint32_t kNurse = 100002;
constexpr std::uint32_t kShopkeeper = 100003;
constexpr std::uint32_t kErrand = 2;
constexpr char kRested[] = "everyone is rested";
constexpr char kOneDraw[] = "LotteryEggUI/MechineContainer/Mechine1/Body/ButtonContainer/OneTime/Button";
constexpr char kFirstRival[] = "ArenaNewUI/FightScrollView/Grid/PlayerWidget/FightButton";
constexpr char kLeagueMatch[] = "PvpLeagueUI/DownContainer/MatchButton";
constexpr char kChallengeMenu[] = "MainIconUI/RightBottomContainer/RightPanel/Container/FightButton";

/// The quest trace and a tap on a person walk; tapping again before the walk ends would start it anew.
constexpr int kLooksBetweenWalks = 8;

bool IsHere(std::uint32_t cfgId) {
    return SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId) != nullptr;
}

// Declared early because Road holds pointers to its members, while the class itself takes a Case,
// and so a Road, as its parameter.
class RoadFaultJourney;

// One journey as data, so that a single loop can play them all. The functions are members of the
// fixture because they share its state, such as the item to buy.
struct Road {
    const char* name;
    void (RoadFaultJourney::*prepare)();
    // Asked for anew at every look. The lists run from the road's last step back to its first, and
    // conditions keep the opening steps from being taken while a later window is open.
    List<Move> (RoadFaultJourney::*moves)();
    /// What the client shows.
    bool (RoadFaultJourney::*isDone)();
    MsgTypes request;
    /// The server's answer that does the deed. The sandbox does it as it answers.
    MsgTypes confirmation;
};

struct Case {
    Road road;
    FrameHit hit;
};

class RoadFaultJourney : public test::RoadJourney, public testing::WithParamInterface<Case> {
public:
    void PrepareStore() {
        Gm("openfunc 13");
        Gm("openfunc 17");
        Gm("setcurrency 1 3000");
        Gm("setcurrency 2 400");
        Settle();
        // Needs a non-empty daily list, hence the Settle above. The store's first item is taken,
        // whatever it is.
        const auto find = StoreMgr::Instance().GetDailyItemInfoList().front();
        storeItem = find->itemId;
        // The count before the road, against which HasBought compares.
        held = ItemMgr::Instance().GetItemNumber(storeItem);
    }

    List<Move> StoreMoves() {
        // The store's entry is tapped by its shown name, so the name comes from the item's config.
        const std::string name = ItemConfigMgr::Instance().GetConfig(storeItem)->Name;
        return {
            {"BuyItemUI/BuyButton"},
            {name, [this] { return IsShown("StoreUI") && !IsShown("BuyItemUI"); }},
            {"MallButton", [this] { return !IsShown("StoreUI"); }},
        };
    }

    // Any increase counts, not just one item: if the first answer is lost, a second try may buy
    // again. From 2 held, both 3 and 4 end the road.
    bool HasBought() { return ItemMgr::Instance().GetItemNumber(storeItem) > held; }

    void PrepareMail() {
        // HasTakenMail reads this letter directly, so it must have arrived before the road begins.
        WaitUntil("the welcome mail",
                  [] { return MailMgr::Instance().GetMailById(kWelcomeMail) != nullptr; });
    }

    List<Move> MailMoves() {
        return {
            {"MailUI/RightContainer/DownContainer/RewardButton"},
            {"MainIconUI/MailButton", [this] { return !IsShown("MailUI"); }},
        };
    }

    bool HasTakenMail() { return MailMgr::Instance().GetMailById(kWelcomeMail)->mailInfo->isGetThing; }

    void PrepareErrand() {
        Gm("setquest 1 6");
        Gm("setquest 2 1");
        // Both people must stand in the scene before the road starts, since its walk is begun by a
        // tap on the quest trace.
        WaitUntil("the nurse", [] { return IsHere(kNurse) && IsHere(kShopkeeper); });
        WaitForText("Marigold has an errand.");
    }

    List<Move> ErrandMoves() {
        return {
            {"MessageBoxUI/YesButton"},
            {"QuestUI/QuestWidget", [this] { return IsWalkDue(); }},
        };
    }

    bool HasDoneErrand() {
        // A quest missing from the client counts as not done, so the road goes on.
        const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(kErrand);
        return quest && quest->questStatus == eQuestStatus::eQS_Complete;
    }

    /// A tired team, so that a refusal that healed it would show in the role.
    void PrepareRest() {
        WaitUntil("the nurse", [] { return IsHere(kNurse); });
        // The pet is changed in the server's role and then sent, so that client and server agree
        // on the tired team before any frame is hit.
        Server().WithSession([](sandbox::Session& session) {
            const Ref<MSG::MsgPetInfo> pet = sandbox::TeamOf(session).front();
            pet->hp = 1;
            sandbox::SendPet(session, pet->petObjId);
        });
        Settle();
    }

    // The last move names no widget and brings its own action, since the nurse is a figure in the
    // scene. It shares IsWalkDue with the errand, so an open talk or a recent walk holds it back.
    List<Move> RestMoves() {
        return {
            {"NpcTalkUI/ButtonContainer/Button1"},
            {"NpcTalkUI/NextButton"},
            {"", [this] { return IsWalkDue(); }, [this] { TapNpc(kNurse); }},
        };
    }

    // Judged by the words on the screen and not by the pet's hp, so a client that announces the
    // rest too early is caught.
    bool HasRested() { return Shows(kRested); }

    // The unlock popup is closed here, before the fault is set, so the road itself starts at the
    // challenge menu.
    void PrepareChallenge() {
        Gm("openfunc 33");
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        WaitUntilGone("FuncOpenUI");
    }

    List<Move> ChallengeMoves() {
        return {
            {"WorldNpcNewUI/RightContainer/DownContainer/ChallengeButton"},
            {"ChallengeEnterUI/NewScrollView/33"},
            {kChallengeMenu, [this] { return !IsShown("ChallengeEnterUI") && !IsShown("WorldNpcNewUI"); }},
        };
    }

    // Sets up the arena team and stops with the first rival's button on the screen. The
    // formation's own requests are thus over before a fault is set, and the road is only the
    // fight, or the way back to it after a new login.
    void PrepareArena() {
        ReachLevel(20);
        for (const char* command : {"addpet 7 30", "addpet 1 30"}) {
            Gm(command);
        }
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        WaitFor("MainIconUI/LeagueButton");
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap("LeagueEnterUI/ArenaLeagueButton");
        WaitFor("ArenaNewUI");
        Tap("ArenaNewUI/ChangePetTeamButton");
        WaitFor("CommonFormationUI");
        const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
        // Three pets are picked though two were added, so this relies on the role owning one
        // already. Settling after each tap lets the list catch up before the next.
        for (int index = 0; index < 3; ++index) {
            Tap(listed->Child(index));
            Settle();
        }
        Tap("CommonFormationUI/RightContainer/AffirmButton");
        WaitUntilGone("CommonFormationUI");
        WaitFor(kFirstRival);
    }

    List<Move> ArenaMoves() {
        return {
            {kFirstRival},
            {"LeagueEnterUI/ArenaLeagueButton"},
            {"MainIconUI/LeagueButton",
             [this] { return !IsShown("LeagueEnterUI") && !IsShown("ArenaNewUI"); }},
        };
    }

    // The same preparation as for the arena, but at level 22, through the league's own tab and
    // with a team of two. It ends on the match button.
    void PrepareLeague() {
        ReachLevel(22);
        for (const char* command : {"addpet 7 30", "addpet 1 30"}) {
            Gm(command);
        }
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        WaitFor("MainIconUI/LeagueButton");
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap("LeagueEnterUI/PvpLeagueButton");
        WaitFor("PvpLeagueUI");
        Tap("PvpLeagueUI/TabButton/Button4");
        WaitFor("CommonFormationUI");
        const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
        for (int index = 0; index < 2; ++index) {
            Tap(listed->Child(index));
            Settle();
        }
        Tap("CommonFormationUI/RightContainer/AffirmButton");
        WaitUntilGone("CommonFormationUI");
        WaitFor(kLeagueMatch);
    }

    // The match button is left alone while the waiting window is up, so a running search is not
    // tapped again.
    List<Move> LeagueMoves() {
        return {
            {kLeagueMatch, [this] { return !IsShown("PvpLeagueMatchWaitingUI"); }},
            {"LeagueEnterUI/PvpLeagueButton"},
            {"MainIconUI/LeagueButton",
             [this] { return !IsShown("LeagueEnterUI") && !IsShown("PvpLeagueUI"); }},
        };
    }

    void PrepareLottery() {
        Gm("openfunc 22");
        Gm("openfunc 44");
        // Enough for the draws that follow a lost free one.
        Gm("addcurrency 5 300");
        Settle();
    }

    List<Move> LotteryMoves() {
        return {
            {kOneDraw},
            {"LotteryButton", [this] { return !IsShown("LotteryEggUI"); }},
        };
    }

    bool HasRevealed() { return LotteryRewardUI::Instance().IsVisible(); }

    // Shared by the challenge, arena and league roads, which all end in a battle and name
    // MSG_FIGHT_BEGIN as their confirmation.
    bool IsInBattle() { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight); }

protected:
    /// False when the road ended before that turn. Without one, the road's own request is hit.
    bool TakeRoadWithFaultAt(std::optional<int> turn) {
        // Allowed before anything is played, as the reports may come at any look of the road.
        for (const char* report : kFaultReports) {
            test::AllowErrors(report);
        }
        const Road& road = GetParam().road;
        EnterWorld();
        (this->*road.prepare)();
        // Counted after the preparation, which may itself have produced messages of this type.
        const int confirmedBefore = Server().Wire().Count(road.confirmation);
        // A refusal can travel in the same message type as the real answer, so refusals are
        // subtracted. With 1 before and 1 refused, a total of 2 is no confirmation, while 3 is.
        const auto hasConfirmed = [&] {
            int refused = 0;
            Server().Run([&] { refused = sandbox::FrameFault::CountInRefusal(Server(), road.confirmation); });
            return Server().Wire().Count(road.confirmation) > confirmedBefore + refused;
        };
        // Set only after the preparation, so neither the login nor the setup is hit.
        Server().Run([&] {
            if (turn) {
                sandbox::FrameFault::At(Server(), *turn, GetParam().hit);
            } else {
                sandbox::FrameFault::AtNextRequest(Server(), road.request, GetParam().hit);
            }
        });
        bool hasLoggedInAgain = false;
        // The time is counted in looks, 0.5 for each pass, and leaves out what a move or a new
        // login takes. A road already done makes no further move.
        for (float seconds = 0; !(this->*road.isDone)(); seconds += kLookSeconds) {
            EXPECT_LT(seconds, kRoadSeconds) << "Stuck at: " << Join(VisibleTexts(), " | ");
            // EXPECT_LT has recorded the failure but does not stop the loop, so it is left here.
            // The result is true because false would tell the caller that the road has no such
            // turn.
            if (seconds >= kRoadSeconds) {
                return true;
            }
            // The exchange is reached only from the 30-second mark on and is true just once, so
            // there is a single new login, at the look numbered 61.
            if (seconds >= kTrySeconds && !std::exchange(hasLoggedInAgain, true)) {
                // A refusal is an answer: the player must be able to go on without starting over.
                EXPECT_NE(GetParam().hit, FrameHit::Refuse)
                    << "No way forward from the refusal: " << Join(VisibleTexts(), " | ");
                LogInAgain();
            }
            MakeMove((this->*road.moves)());
            RunFor(kLookSeconds);
            // Counted at every look, whether or not a move was made; IsWalkDue sets it back.
            ++looksSinceWalk;
            // Done must imply confirmed, and a road not yet done passes. Checking at every look
            // catches a client that shows success even for a moment.
            EXPECT_TRUE(!(this->*road.isDone)() || hasConfirmed())
                << "Shown as done before the server did it";
        }
        // Stays empty if the chosen frame never came by, which becomes the false result.
        std::optional<MsgTypes> hitType;
        bool hasRefusalChangedRole = false;
        Server().Run([&] {
            hitType = sandbox::FrameFault::HitType(Server());
            hasRefusalChangedRole = sandbox::FrameFault::HasRefusalChangedRole(Server());
        });
        EXPECT_FALSE(hasRefusalChangedRole) << "The server did part of what it refused";
        return hitType.has_value();
    }

private:
    // Asking has an effect: a true answer restarts the count, so it belongs only in the condition
    // of a move that then walks. With 8 looks of 0.5 seconds, walks are at least 4 seconds apart,
    // and an open talk or message box delays them further.
    bool IsWalkDue() {
        if (IsShown("NpcTalkUI") || IsShown("MessageBoxUI") || looksSinceWalk < kLooksBetweenWalks) {
            return false;
        }
        looksSinceWalk = 0;
        return true;
    }

    // Starts full, so the first walk is due at once.
    int looksSinceWalk = kLooksBetweenWalks;
    // Set by PrepareStore along with held; the other roads leave both at zero.
    std::uint32_t storeItem = 0;
    std::uint32_t held = 0;
};

// Runs in one of three ways: a single turn when the variable names it, every turn in reruns when a
// thorough seed is set, or else one fault on the road's own request.
TEST_P(RoadFaultJourney, Faults) {
    // Checked before the thorough seed, so that a rerun plays its one turn and does not start a
    // loop of its own.
    if (const auto turn = Rerun::Variable(kTurnVariable)) {
        if (!TakeRoadWithFaultAt(Parse<int>(*turn))) {
            GTEST_SKIP() << kPastTheEnd;
        }
    } else if (test::ThoroughSeed()) {
        Rerun run;
        // The road's length is not known beforehand, so turns are tried until one lies past the
        // end. If 12 frames pass, turns 1 to 12 each hit one and turn 13 skips, which ends the
        // loop.
        for (int turn = 1; !Contains(run.report, kPastTheEnd); ++turn) {
            run = Rerun::With({{kTurnVariable, std::to_string(turn)}});
            EXPECT_TRUE(run.hasPassed) << run.report;
        }
    } else {
        // False here would mean that the road was finished without its request being hit, so the
        // test would have proved nothing.
        EXPECT_TRUE(TakeRoadWithFaultAt(std::nullopt));
    }
}

const Road kStore = {"StorePurchase",
                     &RoadFaultJourney::PrepareStore,
                     &RoadFaultJourney::StoreMoves,
                     &RoadFaultJourney::HasBought,
                     MSG_STORE_BUY_ITEM_REQ,
                     MSG_STORE_BUY_ITEM_RES};
const Road kMail = {"MailClaim",
                    &RoadFaultJourney::PrepareMail,
                    &RoadFaultJourney::MailMoves,
                    &RoadFaultJourney::HasTakenMail,
                    MSG_MAIL_GET_THINGS_REQ,
                    MSG_MAIL_GET_THINGS_RES};

// The confirmation is a quest state sync and not a reply paired with the request, because that
// sync is what marks the errand as done.
const Road kErrandRoad = {"QuestErrand",
                          &RoadFaultJourney::PrepareErrand,
                          &RoadFaultJourney::ErrandMoves,
                          &RoadFaultJourney::HasDoneErrand,
                          MSG_QUEST_NPC_COMMAND_REQ,
                          MSG_QUEST_QUEST_TARGET_STATE_SYNC};
const Road kRest = {"NurseRest",
                    &RoadFaultJourney::PrepareRest,
                    &RoadFaultJourney::RestMoves,
                    &RoadFaultJourney::HasRested,
                    MSG_NPC_SELECT_COMMAND_REQ,
                    MSG_NPC_SELECT_COMMAND_RES};
const Road kChallenge = {"NpcFight",
                         &RoadFaultJourney::PrepareChallenge,
                         &RoadFaultJourney::ChallengeMoves,
                         &RoadFaultJourney::IsInBattle,
                         MSG_NPC_FIGHT_REQ,
                         MSG_FIGHT_BEGIN};

const Road kArena = {"ArenaBattle",
                     &RoadFaultJourney::PrepareArena,
                     &RoadFaultJourney::ArenaMoves,
                     &RoadFaultJourney::IsInBattle,
                     MSG_ARENA_FIGHT_REQ,
                     MSG_FIGHT_BEGIN};

const Road kLeague = {"LeagueMatch",
                      &RoadFaultJourney::PrepareLeague,
                      &RoadFaultJourney::LeagueMoves,
                      &RoadFaultJourney::IsInBattle,
                      MSG_PVPLEAGUE_START_SEARCH_REQ,
                      MSG_FIGHT_BEGIN};

const Road kLottery = {"LotteryDraw",
                       &RoadFaultJourney::PrepareLottery,
                       &RoadFaultJourney::LotteryMoves,
                       &RoadFaultJourney::HasRevealed,
                       MSG_LOTTERYEGG_DRAW_REQ,
                       MSG_LOTTERYEGG_DRAW_RES};

// Pairs each of the 8 roads with each of the 4 hits, giving 32 cases. A new road must be added to
// this list to be played.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Road& road : {kStore, kMail, kErrandRoad, kRest, kChallenge, kArena, kLeague, kLottery}) {
        for (const FrameHit hit : {FrameHit::Drop, FrameHit::Stall, FrameHit::Corrupt, FrameHit::Refuse}) {
            cases.push_back({road, hit});
        }
    }
    return cases;
}

// The hit's numeric value picks the word, so kHitNames must keep the order of FrameHit and grow
// with it. Googletest wants unique names of letters, digits and underscores, so a road's name may
// hold no spaces. A stalled frame on the mail road gives "MailClaim_Stalled".
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kHitNames[] = {"Dropped", "Stalled", "Corrupt", "Refused"};
    return std::string(info.param.road.name) + "_" + kHitNames[static_cast<int>(info.param.hit)];
}

INSTANTIATE_TEST_SUITE_P(Each, RoadFaultJourney, testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace wm
