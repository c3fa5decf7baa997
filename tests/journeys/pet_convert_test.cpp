#include "items/item_mgr.h"
#include "pets/growth/convert/pet_new_convert_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;
using Pet = Ref<MSG::MsgPetInfo>;

constexpr std::uint32_t kCindlamb = 4;
constexpr std::uint32_t kPebbit = 13;
// What a Cindlamb (Flame, rank 3) and a Pebbit (Stone, rank 2) turn into; the day allows four of rank 3.
constexpr std::uint32_t kSteelDumbbell = 42023;
constexpr std::uint32_t kJadeStoneWeight = 42112;
constexpr float kButtonGuardSeconds = 10;

List<Pet> Stored(std::uint32_t species) {
    return PetMgr::Instance().GetBagAllPetInfo().Values().FindAll(
        [species](const Pet& pet) { return pet->petCfgId == species; });
}

std::string CellOf(const Pet& pet) {
    return Format("PetNewConvertUI/ID_{0}", pet->petObjId);
}

TEST_F(Journey, PetConvert) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 4");
    Gm("openfunc 58");
    Gm("addpet 13 8 5");
    Gm("addpet 4 10 5");
    Gm("addpet 13 9 2");

    // A weight that the trained pet lacks leads to its sources, and one of them to the pets it comes from.
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/TabContainer/TabButton4");
    Tap("PetNewUI/TabContainer/TabButton4");
    WaitFor("TrainContainer/UpLvContainer/RwdItemWidget3");
    Tap("UpLvContainer/RwdItemWidget3");
    WaitFor("GainApproachUI");
    TapText("Pet exchange");
    WaitFor("PetNewConvertUI/LeftContainer/DownContainer/ConverButton");
    Settle();
    EXPECT_EQ(PetNewConvertUI::Instance().GetPetDict().Count(), 5)
        << "the stored Cindlambs, not the trained one";
    Shot("pet_convert_single");

    Tap("LeftContainer/DownContainer/AllSelectButton");
    Settle();
    EXPECT_EQ(TextOf("LeftContainer/DownContainer/NumLabel"), "Chosen: 5");
    Tap("LeftContainer/DownContainer/ConverButton");
    WaitForText("That is more than today's limit allows.");
    Shot("pet_convert_single_limit");
    // The refused tap holds the button for its guard time, as a sent one would until its reply.
    RunFor(kButtonGuardSeconds);
    Tap(CellOf(Stored(kCindlamb).front()));
    Settle();
    Tap("LeftContainer/DownContainer/ConverButton");
    WaitForText("New training weights are in your bag.");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kSteelDumbbell), 4U);
    EXPECT_EQ(TextOf("LeftContainer/DownContainer/SumUPLabel"), "Converted today: 4/4");
    WaitFor("RewardUI");
    Shot("pet_convert_single_done");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    Tap("PetNewConvertUI/BgContainer/BackBgSperite/CloseButton");
    WaitUntilGone("PetNewConvertUI");

    // A batch from the storage: the tally warns that the Cindlamb is past the day's limit, and it stays.
    Tap("PetNewUI/ComputerPanel/ComputerButton");
    WaitFor("ComputerPanel/PetContainer/BatchConvertButton");
    Settle();
    Tap("ComputerPanel/PetContainer/BatchConvertButton");
    WaitFor("PetNewConvertUI/LContainer/DownContainer/ConverButton");
    Settle();
    Tap(CellOf(Stored(kCindlamb).front()));
    for (const Pet& pet : Stored(kPebbit)) {
        Tap(CellOf(pet));
    }
    Settle();
    EXPECT_TRUE(IsShown("LContainer/BgContainer/TipLabel"));
    EXPECT_EQ(TextOf("LContainer/BgContainer/Rank2Limit/Label"), "2/10");
    Shot("pet_convert_batch");
    Tap("LContainer/DownContainer/ConverButton");
    WaitUntil("the weights", [] { return ItemMgr::Instance().GetItemNumber(kJadeStoneWeight) == 2; });
    EXPECT_EQ(Stored(kCindlamb).Count(), 1);
    EXPECT_TRUE(Stored(kPebbit).empty());
    WaitFor("RewardUI");
    Shot("pet_convert_batch_done");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
}

}  // namespace
}  // namespace wm
