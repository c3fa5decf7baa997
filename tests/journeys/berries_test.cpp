/*
 * Follows berry plots from planting to picking, then checks the timing of the shows and messages
 * that arrive while the scene changes. The first journey taps the buttons near a plot, whereas the
 * other two also deliver server messages straight to the client, so that their moment can be
 * chosen. Plot objects come from SceneObjectMgr and the shows from BerryMgr. A plot's growth state
 * may lag behind its object or wait for a show, so the journeys poll for stages instead of reading
 * them once.
 */
#include "login/login_mgr.h"
#include "protocol/world/berry.pb.h"
#include "protocol/world/walk.pb.h"
#include "support/game/journey.h"
#include "support/game/wire.h"
#include "world/field/berries/berry_mgr.h"
#include "world/field/berries/berry_soft_soil_object.h"
#include "world/field/berries/berry_stage.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;
using enum eBerryStage;

constexpr std::uint32_t kFirstPlot = 1;
constexpr std::uint32_t kSunberry = 500001;

// Keeps the order in which the scene manager lists the plots, on which the comparison with 51, 1,
// 2, 3 relies.
List<std::uint32_t> Plots() {
    return SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_BerrySoftSoil).Keys();
}

Ref<BerrySoftSoilObject> Plot(std::uint32_t id) {
    return SceneObjectMgr::Instance()
        .GetObject(eSceneNodeType::eGOT_BerrySoftSoil, id)
        .As<BerrySoftSoilObject>();
}

// A plot that is not there, or has no state yet, counts as eBS_None, so the stage can be polled
// during loading. For the same reason eBS_None alone does not prove that the plot exists.
eBerryStage StageOf(std::uint32_t id) {
    const Ref<BerrySoftSoilObject> plot = Plot(id);
    const auto& state = plot ? plot->GetBerrySoftSoilInfo() : nullptr;
    return state ? static_cast<eBerryStage>(state->berryStage) : eBS_None;
}

// A small step, as the joystick makes, so that the walking notices what is near.
void Nudge() {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    WalkMgr::Instance().SetPosition(player->GetPosition() + Vec3(0.05F, 0, 0));
}

// Announces a plot and then its growth state, in that order. The configuration is that of a real
// plot; the id alone is foreign to the scene.
void AnnounceGhost(std::uint32_t id) {
    MSG::MsgSoftSoilObjectSync announcement;
    announcement.softSoilObject = MakeRef<MSG::MsgSoftSoilObject>();
    announcement.softSoilObject->id = id;
    announcement.softSoilObject->cfgId = kFirstPlot;
    test::Deliver(MSG_SOFTSOIL_OBJECT_SYNC, announcement);
    MSG::MsgBerrySoftSoilInfoSync state;
    state.berrySoftSoilId = id;
    state.berryStage = static_cast<std::uint32_t>(eBS_Growing);
    test::Deliver(MSG_BERRYSOFTSOIL_INFO_SYNC, state);
}

TEST_F(Journey, Berries) {
    EnterWorld();
    Gm("scene 2 -19 -3.5");
    WaitUntil("the meadow's plots", [] { return Plots().Count() == 3; });
    WaitUntilGone("LoadingUI");
    Nudge();
    WaitFor("BerryContainer/PlantButton");
    Shot("plots");

    Tap("BerryContainer/PlantButton");
    WaitFor("SelectItemUI");
    Shot("seeds");
    // Cells are named by rank and id.
    Tap("SelectItemUI/190500001/RwdItemWidget");
    Tap("SelectItemUI/ConfirmButton");
    WaitForText("You planted a Sunberry.");
    WaitUntil("the seed in the soil", [] { return StageOf(kFirstPlot) == eBS_Planted; });
    Shot("planted");
    TapAt({0, -380});

    WaitFor("BerryContainer/WateringButton");
    Tap("BerryContainer/WateringButton");
    WaitUntil("the watering", [] { return BerryMgr::Instance().GetWateringShow().IsWatering(); });
    Shot("watering");
    // The new state waits for the show to end.
    WaitUntil("the watered soil", [] { return Plot(kFirstPlot)->GetBerrySoftSoilInfo()->isWatering; });

    // The condition lets the game run for a second at each poll, which gives the plant time to
    // grow.
    WaitUntil("the ripe berries", [this] {
        RunFor(1);
        return StageOf(kFirstPlot) == eBS_BerryPicking;
    });
    // The plant shows six berries while the pick pays three, so the two numbers must not be taken
    // for one another.
    EXPECT_EQ(Plot(kFirstPlot)->GetStageObject().GetBerryCount(), 6);
    Shot("ripe");
    WaitFor("BerryContainer/PickButton");
    Tap("BerryContainer/PickButton");
    WaitForText("You picked 3 x Sunberry!");
    Shot("picked");
    EXPECT_TRUE(BerryMgr::Instance().GetPickShow().IsPicking());
    // The pick's tips are tapped away one after the other, and the show counts as running until
    // they have been read.
    TapAt({0, -380});
    TapAt({0, -380});
    WaitUntil("the end of the show", [] { return !BerryMgr::Instance().GetPickShow().IsPicking(); });
    WaitUntil("the empty plot", [] { return StageOf(kFirstPlot) == eBS_None; });
    EXPECT_FALSE(Plot(kFirstPlot)->GetStageObject().GetSoil());
}

// Each watering puts its own can away on its own time, and the tips of a pick hold growth states back until
// the player has read them, however long that takes.
TEST_F(Journey, Berries_ShowsEndOnTheirOwnTime) {
    EnterWorld();
    Gm("scene 2 -19 -3.5");
    WaitUntil("the meadow's plots", [] { return Plots().Count() == 3; });
    WaitUntilGone("LoadingUI");
    Settle();
    const Handle<Node> hands = PlayerMgr::Instance().GetPlayerObject()->GetSceneNode();
    // The cans hang on the player's node among other children, so they are counted as an excess
    // over this number.
    const int held = hands->Children().Count();
    MSG::MsgBerrySoftSoilWateringRes watered;
    watered.berrySoftSoilId = kFirstPlot;
    test::Deliver(MSG_BERRYSOFTSOIL_WATERING_RES, watered);
    RunFor(1);
    // The second can starts one second after the first, so both are out now. A second later the
    // first is gone, and after one more the second. A single shared timer would break this
    // sequence.
    test::Deliver(MSG_BERRYSOFTSOIL_WATERING_RES, watered);
    EXPECT_EQ(hands->Children().Count(), held + 2);
    RunFor(1);
    EXPECT_EQ(hands->Children().Count(), held + 1);
    RunFor(1);
    EXPECT_EQ(hands->Children().Count(), held);

    MSG::MsgBerrySoftSoilPickBerryRes picked;
    picked.berrySoftSoilId = kFirstPlot;
    picked.berryCfgId = kSunberry;
    picked.berryNumber = 3;
    test::Deliver(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, picked);
    WaitForText("You picked 3 x Sunberry!");
    // Time alone must not end the pick show; the two taps below do.
    RunFor(40);
    EXPECT_TRUE(BerryMgr::Instance().GetPickShow().IsPicking());
    TapAt({0, -380});
    TapAt({0, -380});
    WaitUntil("the end of the show", [] { return !BerryMgr::Instance().GetPickShow().IsPicking(); });
}

// The growth state of a plot waits for the world; by then a leave sync or a dropped connection may have taken
// its announcement.
TEST_F(Journey, Berries_AnnouncedWhileTheSceneChangesLeaveNoGhost) {
    EnterWorld();
    // Registers the listeners under one owner, so that RemoveAll can take the first one off before
    // the second is added.
    Tracked lifetime;
    // The callback runs as the switch begins, so the messages arrive before the new scene is
    // ready. Plot 50 is withdrawn again at once, while 51 is left standing.
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(&lifetime, [](auto, auto) {
        AnnounceGhost(50);
        AnnounceGhost(51);
        MSG::LeaveSync leave;
        leave.objecttype = static_cast<std::uint32_t>(eSceneNodeType::eGOT_BerrySoftSoil);
        leave.objid = 50;
        test::Deliver(MSG_LEAVE_SYNC, leave);
    });
    Gm("scene 2 -19 -3.5");
    // Waiting for a count of three would be wrong here: 51 is counted as well, so 51, 1 and 2
    // would satisfy it before plot 3 had come.
    WaitUntil("the meadow's plots", [] { return Plots().Contains(3); });
    Settle();
    EXPECT_EQ(Plots(), (List<std::uint32_t>{51, 1, 2, 3}));

    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(&lifetime);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(&lifetime, [](auto, auto) { AnnounceGhost(52); });
    Gm("scene 1");
    // The announcement must be pending before the connection is dropped, or the check below would
    // hold without anything having been cleared.
    WaitUntil("the announcement", [] { return BerryMgr::Instance().IsAnnounced(52); });
    LoginMgr::Instance().OnDisConnecAction();
    WaitUntilGone("LoadingUI");
    Settle();
    EXPECT_EQ(Plots(), List<std::uint32_t>{});
    // The remembered announcement must go as well as the object, or a later scene could still
    // bring the ghost up.
    EXPECT_FALSE(BerryMgr::Instance().IsAnnounced(52));
}

}  // namespace
}  // namespace wm
