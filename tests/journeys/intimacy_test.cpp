/*
 * Raises one pet's intimacy by re-rolling its bonuses with one of them locked, then passes the
 * gained level to the second pet of the team. The taps go through the pet window, and the results
 * are read from PetMgr.
 */
#include "pets/pet_mgr.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// Asks PetMgr anew on each call, so a wait or loop follows whatever the manager holds at that
// moment.
Ref<MSG::MsgPetInfo> TeamPet(std::uint32_t slot) {
    return PetMgr::Instance().GetTeamPetInfo(slot);
}

TEST_F(Journey, Intimacy) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 56");
    Gm("additem 42030 20");
    Gm("additem 42031 20");
    Gm("addpet 7 8");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/TabContainer/TabButton5");
    Tap("PetNewUI/TabContainer/TabButton5");
    WaitFor("IntimacyContainer/DownContainer/WashButton");
    Shot("intimacy_open");

    // The first re-roll fills the speed bonus, which is then locked.
    Tap("IntimacyContainer/DownContainer/WashButton");
    WaitForText("MAX");
    Tap("CenterContainer/AttrTitleLabel6/LockOnButton");
    // The labels count from 1 and the locks from 0, so label 6 is lock 5.
    WaitUntil("the lock", [] { return TeamPet(1)->intimacyAttrLock[5]; });
    Tap("IntimacyContainer/DownContainer/WashButton");
    RunFor(0.1F);
    Shot("intimacy_chart_moving");
    RunFor(0.5F);
    Shot("intimacy_chart");

    // Re-rolls until all six are full, when the next level follows by itself.
    while (TeamPet(1)->intimacyLv == 1) {
        Tap("IntimacyContainer/DownContainer/WashButton");
        Settle();
        // The count includes the two re-rolls above, which leaves six for this loop. It also ends
        // the test if the level never rises.
        ASSERT_LE(Server().Wire().Count(MSG_PETINTIMACY_WASH_REQ), 8);
    }
    WaitForText("Intimacy has risen a level!");
    Shot("intimacy_level_up");

    // It passes to the Brookle, whose intimacy is lower.
    Tap("UpContainer/IntimacyButton");
    WaitFor("IntimacyInheritUI/RightContainer/DownContainer/ConverButton");
    // The row in the list is named after this id.
    const std::uint64_t brookle = TeamPet(2)->petObjId;
    Tap(Find("IntimacyInheritUI/LeftContainer/ScrollView/WrapContent")
            ->FindByName(Format("ID_{0}", brookle)));
    Shot("intimacy_inherit");
    Tap("IntimacyInheritUI/RightContainer/DownContainer/ConverButton");
    WaitForText("Pass the intimacy of");
    TapText("OK");
    WaitForText("The intimacy has been passed on.");
    // The levels change places: 2 goes to the second pet, and the first is back at 1.
    EXPECT_EQ(TeamPet(2)->intimacyLv, 2U);
    EXPECT_EQ(TeamPet(1)->intimacyLv, 1U);
}

}  // namespace
}  // namespace wm
