#include "activities/welfare/accumulate_login_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/storage/pet_computer_container.h"
#include "support/game/journey.h"
#include "world/field/fishing/fish_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;

// A long-time player's windows, with every function open and every tab shown: the first run makes the
// role, the second plays it from a fresh login.
TEST_F(Journey, VeteranWindows) {
    if (!RestoreSavedRole()) {
        EnterWorld();
        Gm("veteran");
        const test::Rerun run = RerunWithSavedRole();
        EXPECT_TRUE(run.hasPassed) << run.report;
        return;
    }
    EnterWorld();
    // The first-charge offer greets a player of that level, before the day's adverts, and a tap beside it
    // lets the player by.
    WaitUntilSteadyOnScreen("FirstChargeRewardUI/BlurButton");
    Shot("first_charge");
    Tap("FirstChargeRewardUI/BlurButton");
    WaitUntilGone("FirstChargeRewardUI");
    // The store that an advert leads to comes on top, and no greeting comes back over it or after it.
    WaitFor("OpenGameADUI/ADPage1/OpenFuncButton");
    Tap("OpenGameADUI/ADPage1/OpenFuncButton");
    WaitFor("StoreUI/BackContainer/BackButton");
    RunFor(1);
    EXPECT_FALSE(IsShown("FirstChargeRewardUI"));
    Shot("advert_store");
    Tap("StoreUI/BackContainer/BackButton");
    WaitUntilGone("StoreUI");
    RunFor(1);
    EXPECT_FALSE(IsShown("FirstChargeRewardUI"));
    TapAwayPopUps();

    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/ReinforceButton");
    Settle();
    Shot("pet_window");
    Tap("PetNewUI/ReinforceButton");
    Settle();
    EXPECT_TRUE(IsShown("PetContainer/ReinforceContainer"));
    EXPECT_GT(PetNewUI::Instance().GetComputerContainer()->GetPetDict().Count(), 0)
        << "the materials to pick";
    EXPECT_TRUE(IsShown("ComputerPanel/PetContainer/PetTeamContainer"));
    Shot("merge");
    Tap("PetNewUI/BackContainer/BackButton");
    WaitUntilGone("PetNewUI");

    WaitFor("WelfareButton");
    Tap("WelfareButton");
    WaitFor("ActivityUI");
    Tap("ActivityUI/TabContainer/TabScrollView/Grid/TabButton6");
    Settle();
    Shot("login_gifts");
    EXPECT_TRUE(IsShown("DayContainer1/SelectedSprite"));
    Tap("LoginContainer/DayContainer/DayContainer1");
    WaitUntil("the first login day", [] { return AccumulateLoginMgr::Instance().IsGetRwd(1); });
    Settle();
    EXPECT_FALSE(IsShown("DayContainer1/SelectedSprite"));
    Tap("ActivityUI/BackContainer/BackButton");
    WaitUntilGone("ActivityUI");
    TapAwayPopUps();

    Gm("scene 2 -2 -12");
    WaitUntilGone("LoadingUI");
    WaitUntil("the bank", [] {
        const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
        if (player) {
            WalkMgr::Instance().SetPosition(player->GetPosition() + Vec3(0.05F, 0, 0));
        }
        return FishMgr::Instance().GetFishAreaCfgId() != 0;
    });
    WaitFor("FishContainer/FishingButton");
    Settle();
    Shot("bank");
    Tap("FishContainer/FishingButton");
    WaitUntil("the cast", [] { return FishMgr::Instance().GetFishingState() == eFishingState::eFS_Start; });
}

}  // namespace
}  // namespace wm
