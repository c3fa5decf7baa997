/*
 * Walks a player past planted grass tufts by raising the managers' own actions, and reads from the
 * clip each tuft is in whether it opened or closed. A test plants its tufts first, then calls Init
 * and raises the switch to the main stage, and only after that raises walk positions. GrassMgr is
 * a shared instance that remembers the open tuft between positions, so the order of the walks
 * decides what is seen.
 */
#include "engine/anim/animator.h"
#include "support/harness.h"
#include "world/areas/grass_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using Grass = test::GuiTest;

// The clips carry nothing but their names, since the tests compare only CurrentStateName.
Handle<Animation> PlantTuft(Vec3 position) {
    const Handle<Node> node = Node::Create("Tuft");
    node->SetTag("GrassTuft");
    node->SetPosition(position);
    List<Ref<AnimationClip>> clips;
    for (const char* name : {"Rest", "Open", "Close"}) {
        clips.push_back(MakeRef<AnimationClip>());
        clips.back()->name = name;
    }
    const Handle<Animation> animation = node->Add<Animation>();
    animation->SetModelClips(clips);
    animation->Play("Rest");
    return animation;
}

TEST_F(Grass, TheNearestTuftOpensAndClosesBehindThePlayer) {
    const auto east = PlantTuft({1.5F, 0, 0});
    const auto west = PlantTuft({0, 0, 0});
    const auto north = PlantTuft({0.1F, 0, 5});
    GrassMgr::Instance().Init();
    StageMgr::Instance().OnSwitchGameStageSuccessAction(eGameStage::eGS_Main, eGameStage::eGS_Login);

    // West stands at x 0 and east at 1.5. At 0.1 west opens although the player is 9 up, so height
    // does not count. At 0.75 both are equally far, and east opens as west closes. At 3 east is
    // 1.5 away and closes too.
    const std::pair<Vec3, std::string> steps[] = {{{-3, 0, 0}, "Rest Rest"},
                                                  {{0.1F, 9, 0}, "Open Rest"},
                                                  {{0.75F, 0, 0}, "Close Open"},
                                                  {{3, 0, 0}, "Close Close"}};
    for (const auto& [position, states] : steps) {
        WalkMgr::Instance().OnWalkPostionAction(position);
        EXPECT_EQ(Format("{0} {1}", west->CurrentStateName(), east->CurrentStateName()), states);
    }
    // North shares its x with the second step exactly, but lies 5 away along z.
    EXPECT_EQ(north->CurrentStateName(), "Rest");
}

// Only the twenty places below and the nineteen above the closest tuft along each axis are looked at: a tuft
// within reach but further along a dense row is missed.
TEST_F(Grass, ATuftBeyondTwentyPlacesAlongARowIsMissed) {
    const auto near = PlantTuft({0, 0, 0});
    // The row runs along x up to 0.82 and lies 5 away along z, so it fills places without being in
    // reach itself.
    for (int place = 1; place <= 41; ++place) {
        PlantTuft({0.02F * static_cast<float>(place), 0, 5});
    }
    GrassMgr::Instance().Init();
    StageMgr::Instance().OnSwitchGameStageSuccessAction(eGameStage::eGS_Main, eGameStage::eGS_Login);

    // At 0.82 the closest along x is place 41, which leaves the near tuft 41 places below it. At
    // 0.3 it is place 15, and 15 places down is within the twenty.
    WalkMgr::Instance().OnWalkPostionAction({0.82F, 0, 0});
    EXPECT_EQ(near->CurrentStateName(), "Rest");
    WalkMgr::Instance().OnWalkPostionAction({0.3F, 0, 0});
    EXPECT_EQ(near->CurrentStateName(), "Open");
}

// A stage switch forgets the open tuft without closing it.
TEST_F(Grass, AStageSwitchClosesNothing) {
    const auto tuft = PlantTuft({0, 0, 0});
    GrassMgr::Instance().Init();
    StageMgr::Instance().OnSwitchGameStageSuccessAction(eGameStage::eGS_Main, eGameStage::eGS_Login);
    WalkMgr::Instance().OnWalkPostionAction({0.2F, 0, 0});
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    // A tuft still remembered would close here, 5 away from the player.
    WalkMgr::Instance().OnWalkPostionAction({5, 0, 0});
    EXPECT_EQ(tuft->CurrentStateName(), "Open");
}

}  // namespace
}  // namespace wm
