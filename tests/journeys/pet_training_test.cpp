#include "items/item_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// The first stage's levels go up to 5.
constexpr std::uint32_t kFirstCap = 5;

Ref<MSG::MsgPetInfo> FirstPet() {
    return PetMgr::Instance().GetTeamPetInfo(1);
}

std::uint32_t TrainLevel(int stat) {
    return FirstPet()->petTrainInfo[stat - 1]->level;
}

TEST_F(Journey, PetTraining) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 58");
    Gm("additem 42021 3");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/TabContainer/TabButton4");
    Tap("PetNewUI/TabContainer/TabButton4");
    WaitFor("TrainContainer/UpLvContainer/RwdItemWidget1");
    Shot("pet_training_open");

    // One weight by hand.
    Tap("UpLvContainer/RwdItemWidget1");
    Settle();
    EXPECT_EQ(Server().Wire().Last<MSG::MsgPetTrainUpLvReq>(MSG_PETTRAIN_UPLV_REQ)->useItemInfo[0]->useNumber,
              1U);
    EXPECT_EQ(FirstPet()->petTrainInfo[0]->exp, 10U);

    // The one-key run stops when the weights run out, and then at the cap once there are enough.
    Tap("UpLvContainer/TrainButton");
    WaitForText("You have no training weights.");
    EXPECT_EQ(TrainLevel(1), 1U);
    Gm("additem 42025 40");
    Tap("UpLvContainer/TrainButton");
    Settle();
    EXPECT_EQ(TrainLevel(1), kFirstCap);
    Shot("pet_training_capped");

    // The other five stats to the cap, and then the break-through.
    for (int stat = 2; stat <= 6; ++stat) {
        Tap(Format("TopContainer/Button{0}", stat));
        Tap("UpLvContainer/TrainButton");
        Settle();
    }
    EXPECT_EQ(TrainLevel(6), kFirstCap);
    WaitFor("TrainContainer/BreakContainer/BreakButton");
    Shot("pet_training_break");
    Tap("BreakContainer/BreakButton");
    WaitForText("A new stage of training!");
    EXPECT_EQ(FirstPet()->petTrainDegreeInfo->subDegree, 1U);
    WaitFor("TrainContainer/UpLvContainer/TrainButton");
    Shot("pet_training_next_stage");

    // Leaf weights swapped for the Flame ones that a Cindlamb needs.
    Gm("additem 42131 2");
    const std::uint32_t flameWeights = ItemMgr::Instance().GetItemNumber(42021);
    Tap("UpLvContainer/ConVerButton");
    WaitFor("SandbagConvertUI/LeftContainer/TopContainer/RwdItemWidget1");
    Tap("SandbagConvertUI/LeftContainer/TopContainer/RwdItemWidget1");
    WaitFor("SandbagItemSelectUI/0001");
    Tap("SandbagItemSelectUI/0001");
    Tap("SandbagItemSelectUI/ConfirmButton");
    WaitUntilGone("SandbagItemSelectUI");
    Tap("SandbagConvertUI/DownContainer/MaxButton");
    Shot("pet_training_swap");
    Tap("SandbagConvertUI/DownContainer/ConverButton");
    WaitForText("New training weights are in your bag.");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(42021), flameWeights + 2);
    EXPECT_EQ(TextOf("SandbagConvertUI/DownContainer/NumLabel"), "0/0") << "the source is used up";
}

}  // namespace
}  // namespace wm
