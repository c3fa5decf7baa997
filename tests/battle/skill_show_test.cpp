/*
 * Plays skill shows on a staged battle and checks what they do to pets, camera, scenery and pooled
 * nodes while they run and after they end. The fixture takes the room from the fight manager, then
 * the pets and the performance player from the room. A test starts a show, steps the time to a
 * chosen moment, looks at the scene, and then waits for the player to stop. Finish callbacks add
 * to one shared counter, which shows that a show completes once, or not at all when its battle is
 * released.
 */
#include "battle/fight_mgr.h"
#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/pet_object.h"
#include "battle/objects/trainer_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "battle/shows/fight_performance.h"
#include "battle/shows/skill_show_records.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/spawn_pool.h"
#include "pets/looks/pet_color.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_round.pb.h"
#include "support/game/battle_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

constexpr int kCinderFlick = 1015;
// The time limit in seconds for a show; one still playing after that fails its test.
constexpr float kLongestShow = 4;

class SkillShow : public test::BattleTest {
protected:
    // The room has to come first: the pets, the resources and the points used for placing are all
    // looked up through it.
    SkillShow() {
        EnterBattle();
        room = FightMgr::Instance().GetFightRoom();
        own = room->GetPlayerCampPetObject(1);
        wild = room->GetOppositeCampPetObject(1);
        resources = room->GetRoomModule<FightReourceMonoRoomModule>();
        player = resources->GetFightPerformance();
        Place(*own, "BattleSceneEffectPos/Self");
        Place(*wild, "BattleSceneEffectPos/Enemy");
    }

    // Takes position and rotation from a named point under the room's root, so a show's camera and
    // effects have known places to work from.
    void Place(PetObject& pet, std::string_view side) {
        const Handle<Node> point = room->GetRoomParentGO()->Find(side);
        pet.GetSceneNode()->SetLocalTransform(point->Position(), point->Rotation(), Vec3(1.25F));
        pet.SetVisible(true);
    }

    // Caster and target swap when the enemy casts. The counter isn't reset here, so a test with
    // several casts either clears it or expects the sum.
    void Cast(int skillId, bool isOurs = true) {
        player->SkillPerformance(skillId, isOurs ? own : wild, {isOurs ? wild : own}, false);
        player->AddPerformanFinishAction([this] { ++finishes; });
    }

    // Gives false if the show is still playing when the limit runs out. It is also true when
    // nothing was playing, so a start that matters needs its own check.
    bool RunToTheEnd() {
        return RunUntil([this] { return !player->IsPlaying(); }, kLongestShow);
    }

    Ref<FightRoom> room;
    Ref<PetObject> own;
    Ref<PetObject> wild;
    Ref<FightReourceMonoRoomModule> resources;
    Ref<FightPerformance> player;
    int finishes = 0;
};

TEST_F(SkillShow, EverySampleSkillPlaysFromEitherSideAndEndsOnce) {
    for (const Ref<SkillConfig>& skill : SkillConfigMgr::Instance().config.Values()) {
        for (const bool isOurs : {true, false}) {
            SCOPED_TRACE(skill->Name);
            finishes = 0;
            Cast(skill->ID, isOurs);
            // Without this check a skill that never started would pass the wait below at once.
            ASSERT_TRUE(player->IsPlaying());
            ASSERT_TRUE(RunToTheEnd());
            EXPECT_EQ(finishes, 1);
        }
    }
}

TEST_F(SkillShow, TheEnemysShowTintsOurPetAndMakesNoNodesTheSecondTime) {
    const Handle<PetColor> tint = own->GetSceneNode()->Get<PetColor>();
    Cast(kCinderFlick, false);
    // Waits for the tint to appear rather than for a fixed time, since the moment of the hit
    // belongs to the skill's own data.
    EXPECT_TRUE(RunUntil([&] { return tint->color != Color{}; }, kLongestShow));
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(tint->color, Color{});

    // Taken after the first show, when its nodes already exist. The second cast may reuse them but
    // must not leave the total higher, even though it comes from the other side.
    const int nodes = Node::LiveCount();
    Cast(kCinderFlick);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_LE(Node::LiveCount(), nodes);
}

TEST_F(SkillShow, WhatIsMissingStillCompletesOnce) {
    // The first letter is left out so that the text fits a message with the name in either case.
    test::AllowErrors("owhere");
    // A missing show and a missing effect must each still call back, which makes two; a caller
    // waiting for either would otherwise never go on.
    player->SkillPerformanceWithName("Nowhere", [this] { ++finishes; });
    resources->GetResourcePool()->PlayOnceEffect("Nowhere", "", {}, {}, [this] { ++finishes; });
    RunFor(1);
    EXPECT_EQ(finishes, 2);

    Cast(kCinderFlick);
    RunFor(0.8F);
    // The target leaves the field 0.8 seconds into the show. The show must still reach its end and
    // add the third finish.
    room->GetRoomModule<FightObjectRoomModule>()->RemovePetObject(kWildPetId);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(finishes, 3);
}

TEST_F(SkillShow, StepsHideThePetAndTheSceneryAndPlaceTheCamera) {
    // Builds a show by hand with one node for each kind of step, so each effect below can be
    // traced to a single step.
    const Ref<Node> show = Node::CreateTemplate("Vanish");
    Node::Create("PetVisibleInfoMono", show)
        ->Add<SkillPetVisibleInfoMono>()
        ->SetField("petVisibleInfo", "EffectPosType=eSEPT_Caster");
    Node::Create("NoShowSceneInfoMono", show)
        ->Add<SkillNoShowSceneInfoMono>()
        ->SetField("noShowSceneInfo", "Time=0.5 TotalTime=1");
    Node::Create("CameraPositionInfoMono", show)
        ->Add<SkillCameraPositionInfoMono>()
        ->SetField("cameraMoveInfo", "EffectPosType=eSEPT_SceneSelf EffectPos=eSEP_Top");
    Node::Create("CameraEffectInfoMono", show)
        ->Add<SkillCameraEffectInfoMono>()
        ->SetField("cameraEffectInfo", "EffectFolder=HitIce");
    const Handle<Node> scenery = Node::FindInScenes("Models");
    const Ref<FightCameraCtrl> camera = resources->GetCameraCtrl();

    // The wild pet casts and ours is the target, so the caster's step must hide the wild one
    // alone, and the camera must go to the wild pet's side.
    player->SkillPerformance(MakeRef<Prefab>(show), wild->GetSceneNode(), false, {own->GetSceneNode()});
    // At 0.3 seconds the scenery step, set to 0.5, hasn't begun; after the next 0.5 the time is
    // 0.8 and the models are hidden.
    RunFor(0.3F);
    EXPECT_FALSE(wild->GetSceneNode()->GetInChildren<Renderable>()->Enabled());
    EXPECT_TRUE(own->GetSceneNode()->GetInChildren<Renderable>()->Enabled());
    EXPECT_NEAR(camera->GetBattleCameraRootGO()->Position().z, wild->GetPosition().z, 0.01F);
    EXPECT_EQ(camera->GetEffectPosGO()->ChildCount(), 1);
    EXPECT_TRUE(scenery->ActiveSelf());
    RunFor(0.5F);
    EXPECT_FALSE(scenery->ActiveSelf());

    // The end of the show has to undo the steps: the scenery returns, the camera root goes back to
    // zero and the camera's effect is gone.
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_TRUE(scenery->ActiveSelf());
    EXPECT_EQ(camera->GetBattleCameraRootGO()->Position(), Vec3(0));
    EXPECT_EQ(camera->GetEffectPosGO()->ChildCount(), 0);
}

// The fade-in stops at the colour of its last frame, which is held until the fade-out.
TEST_F(SkillShow, ATintHoldsTheColourItFadedToUntilItFadesBack) {
    const Ref<Node> show = Node::CreateTemplate("Flush");
    Node::Create("PetColorInfoMono", show)
        ->Add<SkillPetColorInfoMono>()
        ->SetField("petColorInfo",
                   "EffectPosType=eSEPT_Caster TargetColor=FF0000 ToColorDuration=0.45 BackColorDuration=0.5 "
                   "LastTime=2");
    const Handle<PetColor> tint = own->GetSceneNode()->Get<PetColor>();
    player->SkillPerformance(MakeRef<Prefab>(show), own->GetSceneNode(), true, {});
    // The fade-in takes 0.45 seconds, so the samples at 1 and 1.4 both fall within the hold and
    // must be equal.
    RunFor(1);
    const Color held = tint->color;
    RunFor(0.4F);
    EXPECT_EQ(tint->color, held);
    EXPECT_EQ(held.r, 1);
    // The target colour has no green. A little is left because the last frame of the fade falls
    // just short of the full duration, and the hold must not jump to the exact target.
    EXPECT_GT(held.g, 0);
    EXPECT_LT(held.g, 0.1F);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(tint->color, Color{});
}

TEST_F(SkillShow, NothingFinishesAfterItsBattle) {
    Cast(kCinderFlick);
    resources->GetResourcePool()->PlayOnceEffect("Heal", "", {}, {}, [this] { ++finishes; });
    RunFor(0.5F);
    // Released at half a second, with both the show and the effect still pending. Neither callback
    // may fire in the four seconds after, and the pool itself must be gone.
    resources->Release();
    RunFor(kLongestShow);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(SpawnPool::Find("FightResource"));
}

TEST_F(SkillShow, ARoundUpdatesThePetAndHitPointsStayInRange) {
    MSG::FightRoundPetInfo round;
    round.hp = 20;
    round.petSkill = {MakeRef<MSG::FightPetSkill>()};
    // Two entries of the same type with different values: the lookup below must give the first, 2,
    // and not the later 5.
    for (const int value : {2, 5}) {
        round.statusInfos.push_back(MakeRef<MSG::FightPetFightStatusInfo>());
        round.statusInfos.back()->statusType = 10;
        round.statusInfos.back()->statusValue = value;
    }
    wild->RoundInfoUpdate(round);
    const auto statuses = wild->GetObjectModule<PetFightStatusObjectModule>();
    EXPECT_EQ(statuses->GetPetFightStatusInfo(ePetFightStatusType::ePFST_ChangeAttackLv)->statusValue, 2);
    EXPECT_EQ(wild->GetPetAttrTypeList().Count(), 1);

    // The round set 20 hit points, so taking 30 must leave the pet dead rather than wrap round to
    // a huge number. Adding the largest unsigned value must likewise stop at the maximum.
    wild->SubHp(30);
    EXPECT_TRUE(wild->IsDeath());
    wild->AddHp(UINT32_MAX);
    EXPECT_EQ(wild->GetHp(), wild->GetMaxHp());
    EXPECT_EQ(wild->GetName(true), "Wild Mossmuff");
    EXPECT_EQ(own->GetName(true), "Cindlamb");
}

TEST_F(SkillShow, AHuntPutsTheTrainerOnTheFieldOnce) {
    const auto objects = room->GetRoomModule<FightObjectRoomModule>();
    EXPECT_TRUE(objects->CreateTrainerObject(1)->GetPropPosGO());
    // A second trainer for the same camp is an error and throws, rather than replacing the first.
    EXPECT_ANY_THROW(objects->CreateTrainerObject(1));
}

using SkillShowGallery = SkillShow;

// The alias shares the fixture but gives the suite its own name, so the pictures can be run or
// filtered apart from the checks.
TEST_F(SkillShowGallery, Patterns) {
    const struct {
        int skillId;
        bool isOurs;
    } casts[] = {{kCinderFlick, true}, {1028, false}, {1027, true},
                 {1020, true},         {1023, false}, {1013, true}};
    for (const auto& cast : casts) {
        Cast(cast.skillId, cast.isOurs);
        int moment = 0;
        // The steps add up, so the pictures are taken at 0.55, 0.95 and 1.3 seconds, with names
        // such as show_1015_1.
        for (const float seconds : {0.55F, 0.4F, 0.35F}) {
            RunFor(seconds);
            Shot(Format("show_{0}_{1}", cast.skillId, ++moment));
        }
        // Each show must end before the next cast, or its effects would appear in the next skill's
        // pictures.
        ASSERT_TRUE(RunToTheEnd());
    }
}

}  // namespace
}  // namespace wm
