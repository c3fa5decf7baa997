#include "battle/fight_enums.h"
#include "pets/pet_mgr.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/rune_mgr.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/rune_tower_mgr.h"
#include "runes/tower/rune_tower_ui.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kFang = 2;
// The Tower of Fang's first layer gives a rune of two stars and the second rarity.
constexpr std::uint32_t kLayerOneStar = 2;
constexpr std::uint32_t kLayerOneRarity = 2;
constexpr char kNext[] = "RuneTowerNpcTalkUI/NextButton";
constexpr char kContinue[] = "RuneTowerNpcTalkUI/ButtonContainer/ContinueButton";
constexpr char kCancel[] = "RuneTowerNpcTalkUI/ButtonContainer/CancelButton";
constexpr char kFight[] = "RuneTowerFightUI/RightContainer/FightButton";
// The player stops 2.4 in front of the keeper; a figure's body is about 0.8 across.
constexpr float kLeastTalkDistance = 2;

bool IsInWorld() {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

bool IsInTower() {
    return WalkMgr::Instance().IsInSceneId(RuneTowerFightMgr::kTowerSceneId) && IsInWorld();
}

class RuneTowerJourney : public test::Journey {
protected:
    int Sent(MsgTypes type) { return Server().Wire().Count(type); }

    void OpenLayer(std::uint32_t layer) {
        const std::string cell = Format("LayerScrollView/Grid/{0}/RightContainer/EnterButton", 10000 + layer);
        WaitFor(cell);
        Tap(cell);
        WaitFor(kFight);
    }

    /// Taps through a keeper's lines until `until` holds.
    void ReadLines(std::string_view what, const std::function<bool()>& until) {
        WaitUntil(what, [this, &until] {
            if (until()) {
                return true;
            }
            if (TapAwayTip()) {
                return false;
            }
            if (IsShown(kNext) && !IsShown(kContinue)) {
                Tap(kNext);
                RunFor(0.3F);
            }
            return false;
        });
    }

    /// Into the tower, the keeper's word, and the battle won or lost.
    void MeetKeeper(std::string_view shot) {
        WaitUntil("the tower", IsInTower);
        WaitForText("keeps its runes for those who climb");
        ExpectTheKeeperInFront();
        Shot(shot);
        ReadLines("the battle", [] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight); });
    }

    static void ExpectTheKeeperInFront() {
        const Vec3 keeper = RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject()->GetPosition();
        const Vec3 player = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
        EXPECT_GE(std::sqrt(SqrGroundDistance(keeper, player)), kLeastTalkDistance)
            << "the keeper at " << keeper.x << ", " << keeper.z << ", the player at " << player.x << ", "
            << player.z;
    }

    /// The keepers outclass a new role's pets, so the battle ends by a word to the sandbox.
    void EndBattle(ePlayerFightResult outcome) {
        WaitFor("FightUI/SkillContainer/Skill2");
        Gm(Format("endfight {0}", static_cast<int>(outcome)));
        TapThroughBattleResult();
    }

    /// The keeper's word, queued during the battle, is open there before the result has gone.
    void BackInTheTower() {
        WaitUntil("the tower again", IsInTower);
        WaitUntilGone("FightResultUI");
    }

    void BackInTheWorldOnTheFangTab() {
        WaitUntil("the world", [] { return IsInWorld() && !WalkMgr::Instance().IsInSceneId(3000); });
        WaitFor("RuneTowerUI/TowerContainer/TopContainer/TitleLabel");
        EXPECT_EQ(RuneTowerUI::Instance().GetTabType(), kFang);
    }
};

TEST_F(RuneTowerJourney, RuneTower) {
    EnterWorld();
    ReachLevel(26);
    Gm("openfunc 35");
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitUntilGone("FuncOpenUI");
    WaitFor("MainIconUI/RightBottomContainer/RightPanel/Container/FightButton");
    Tap("MainIconUI/RightBottomContainer/RightPanel/Container/FightButton");
    WaitFor("ChallengeEnterUI/NewScrollView/35");
    Tap("ChallengeEnterUI/NewScrollView/35");
    WaitFor("RuneTowerUI/TabContainer/TabScrollView/Grid/Tower2");
    Settle();
    Tap("RuneTowerUI/TabContainer/TabScrollView/Grid/Tower2");
    WaitForText("Tower of Fang");
    Shot("rune_tower_window");

    // A team of the first pet; the fight button without one only hints.
    OpenLayer(1);
    Tap(kFight);
    WaitForText("Choose at least one pet");
    const std::uint64_t petId = PetMgr::Instance().GetTeamPetInfo(1)->petObjId;
    Tap(Format("WrapContent/ID_{0}", petId));
    WaitFor("RightContainer/TeamContainer/PetIcon1/PetSprite");
    Shot("rune_tower_team");
    Tap(kFight);

    // Two keepers: the first beaten, its word, then on to the second.
    MeetKeeper("rune_tower_first_keeper");
    EndBattle(ePlayerFightResult::ePFR_Win);
    BackInTheTower();
    // The keeper's word came during the battle: its first line waits for a tap.
    ReadLines("the keeper's word", [this] { return static_cast<bool>(Shows("Well fought")); });
    ReadLines("the way on", [this] { return IsShown(kContinue); });
    EXPECT_TRUE(IsShown(kCancel));
    // Further taps on the line neither ask for a fight nor move on.
    const int asked = Sent(MSG_RUNTOWER_CONTINUEFIGHT_REQ);
    Tap(kNext);
    Tap(kNext);
    Settle();
    EXPECT_EQ(Sent(MSG_RUNTOWER_CONTINUEFIGHT_REQ), asked);
    EXPECT_TRUE(IsShown(kContinue));
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk()) << "the talk holds the player";
    ShotAtEveryShape("rune_tower_continue_or_cancel");
    Tap(kContinue);
    WaitUntil("the next keeper", [this] { return Sent(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ) == 1; });
    MeetKeeper("rune_tower_second_keeper");
    const int runes = RuneMgr::Instance().GetAllRuneData().Count();
    EndBattle(ePlayerFightResult::ePFR_Win);
    // The last keeper's battle pays the layer: its items and its rune, which the bag holds.
    const auto finished = Server().Wire().Last<MSG::FightFinished>(MSG_FIGHT_FINISHED);
    ASSERT_TRUE(finished->finishedRwd->runeData);
    const MSG::MsgRuneDataInfo& rune = *finished->finishedRwd->runeData;
    EXPECT_EQ(rune.runeType, kFang);
    EXPECT_EQ(rune.star, kLayerOneStar);
    EXPECT_EQ(rune.rarity, kLayerOneRarity);
    EXPECT_EQ(finished->finishedRwd->rwdItems.size(), 2U);
    EXPECT_EQ(RuneMgr::Instance().GetAllRuneData().Count(), runes + 1);
    BackInTheTower();
    ReadLines("the layer cleared", [] { return !RuneTowerFightMgr::Instance().IsInFight(); });
    BackInTheWorldOnTheFangTab();
    EXPECT_EQ(RuneTowerMgr::Instance().GetTowerTypeMaxLayer(kFang), 1U);
    Shot("rune_tower_layer_cleared");

    // The next layer given up after its first keeper.
    OpenLayer(2);
    Tap(kFight);
    MeetKeeper("rune_tower_layer_two");
    EndBattle(ePlayerFightResult::ePFR_Win);
    BackInTheTower();
    ReadLines("the way on", [this] { return IsShown(kContinue); });
    Tap(kCancel);
    WaitUntil("the series given up", [] { return !RuneTowerFightMgr::Instance().IsInFight(); });
    BackInTheWorldOnTheFangTab();
    Shot("rune_tower_given_up");

    // A loss ends the series at once: no way on is offered.
    OpenLayer(2);
    Tap(kFight);
    MeetKeeper("rune_tower_before_the_loss");
    EndBattle(ePlayerFightResult::ePFR_Lose);
    BackInTheTower();
    ReadLines("the keeper's word",
              [this] { return static_cast<bool>(Shows("Rest, and come back stronger")); });
    EXPECT_FALSE(RuneTowerFightMgr::Instance().IsWinNpc(RuneTowerFightMgr::Instance().GetNextNpcCfg()->ID))
        << "a loss counts no keeper as beaten";
    Shot("rune_tower_lost");
    ReadLines("the series over", [] { return !RuneTowerFightMgr::Instance().IsInFight(); });
    EXPECT_FALSE(IsShown(kContinue));
    BackInTheWorldOnTheFangTab();
    EXPECT_EQ(RuneTowerMgr::Instance().GetTowerTypeMaxLayer(kFang), 1U);

    // The cleared layer settled at once.
    OpenLayer(1);
    WaitFor("RightContainer/AutoFightButton");
    EXPECT_EQ(TextOf("RightContainer/AutoFightContainer/CountLabel"), "5/5");
    Tap("RightContainer/AutoFightButton");
    WaitUntil("the auto fight", [this] { return Sent(MSG_RUNTOWER_AUTOFIGHT_RES) == 1; });
    WaitForText("4/5");
    Shot("rune_tower_auto_fight");
}

}  // namespace
}  // namespace wm
