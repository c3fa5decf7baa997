/*
 * Walks the pet storage from opening to buying more room, and in a second journey renames a pet.
 * The storage journey sorts, filters, puts a pet in, takes one out and releases one, and after
 * each move it compares the window's own list with the expected count. Pets are followed by object
 * id, since their positions change with every move. The helpers read the open pet window, so they
 * are called only after it has been shown.
 */
#include "app/values/value_mgr.h"
#include "engine/base/format.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using enum ePetContainerType;
using test::Journey;

constexpr std::uint32_t kBrookleType = 11;

// Goes through the pet window's container without a null check, so the window has to be open
// first.
PetComputerContainer& Storage() {
    return *PetNewUI::Instance().GetComputerContainer();
}

std::uint32_t Capacity() {
    return ValueMgr::Instance().GetValueNumber(eValueType::eVT_PetBagCapacity);
}

/// The cell that shows the n-th listed pet, from 0.
Handle<Node> CellOf(int entry) {
    // The entry must be below the number of listed pets, as nothing here checks it. The cell is
    // then found by pet id, so the result does not depend on cell keys following the list's order.
    const std::uint64_t petId = Storage().GetPetDict().Values()[entry]->petObjId;
    for (std::uint32_t key = 0; key < PetComputerContainer::kCellCount; ++key) {
        const Ref<PetComputerGridItem> cell = Storage().GetGridItem(key);
        // A hidden cell is passed over even if it holds the pet, and an empty one is left before
        // its pet's id would be read.
        if (cell->IsVisible() && cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petObjId == petId) {
            return cell->GetSceneNode();
        }
    }
    return nullptr;
}

TEST_F(Journey, PetStorage) {
    EnterWorld();
    // The last number is how many to add. The four commands add 2 + 2 + 3 + 3 = 10, which makes 11
    // with the role's first pet: six fill the team and five go to storage. Those five are the last
    // ones added, at levels 8 and 6, which is why the ascending sort must begin with 6.
    Gm("addpet 13 30 2");
    Gm("addpet 7 20 2");
    Gm("addpet 16 8 3");
    Gm("addpet 16 6 3");
    Gm("openfunc 1");
    Gm("openfunc 4");
    Gm("openfunc 11");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/PetMainContainer/NameLabel");
    Settle();
    Tap("PetNewUI/ComputerPanel/ComputerButton");
    WaitFor("ComputerPanel/PetContainer/PetScrollView");
    Settle();
    EXPECT_EQ(Storage().GetPetDict().Count(), 5);
    Shot("storage_opened");

    Tap("ComputerPanel/PetContainer/SortButton");
    Settle();
    EXPECT_EQ(Storage().GetPetDict().Values().front()->level, 6U) << "lowest level first";
    Shot("storage_ascending");

    Tap("ComputerPanel/PetContainer/ClassifyLabel/SortButton");
    WaitFor("PetAttrClassifyUI/TopContainer/SelectButton");
    Tap("TopContainer/SelectButton");
    Tap(Format("CenterContainer/SelectButton{0}", kBrookleType));
    Shot("storage_filter");
    Tap("PetAttrClassifyUI/BlackMasking/NextButton");
    WaitUntilGone("PetAttrClassifyUI");
    // The label counts the pets that pass the filter, not all that are stored, so it reads 0 while
    // five pets are in storage.
    EXPECT_EQ(TextOf("PetContainer/CapacityTitleLabel/NumberLabel"), Format("0/{0}", Capacity()))
        << "no stored Brookle";
    // The filter outlasts its window. Opening it again and tapping only the top button, with no
    // type after it, brings the whole list back.
    Tap("ComputerPanel/PetContainer/ClassifyLabel/SortButton");
    WaitFor("PetAttrClassifyUI/TopContainer/SelectButton");
    Tap("TopContainer/SelectButton");
    Tap("PetAttrClassifyUI/BlackMasking/NextButton");
    WaitUntilGone("PetAttrClassifyUI");
    // An assertion that ends the journey, because the later steps pick cells by their place in
    // this list.
    ASSERT_EQ(Storage().GetPetDict().Count(), 5);

    Tap("ComputerPanel/PetContainer/PetTeamContainer/ScrollView/Grid/PetButton2");
    Settle();
    // Taken before the move, since position 2 no longer stands for this pet once it has left the
    // team.
    const std::uint64_t leaving = PetMgr::Instance().GetTeamPetInfo(2)->petObjId;
    Tap("CommonPetInfoContainer/DownContainer/PutInButton");
    WaitUntil("the pet in storage",
              [&] { return static_cast<bool>(PetMgr::Instance().GetBagPetInfoByPetId(leaving)); });
    Settle();
    EXPECT_EQ(Storage().GetPetDict().Count(), 6);
    Shot("storage_put_in");

    // Remembers the pet that CellOf(0) is about to select. After it is taken out, the front of the
    // list is another pet.
    const std::uint64_t stored = Storage().GetPetDict().Values().front()->petObjId;
    Tap(CellOf(0));
    Settle();
    EXPECT_EQ(PetNewUI::Instance().GetPetContainerType(), ePCT_BagContainer);
    EXPECT_EQ(TextOf("CommonPetInfoContainer/TopContainer/NameLabel"), "Glimmel");
    Shot("storage_selected");

    Tap("CommonPetInfoContainer/DownContainer/GetOutButton");
    WaitUntil("the pet in the team",
              [&] { return static_cast<bool>(PetMgr::Instance().GetTeamPetInfoByPetId(stored)); });
    Settle();
    EXPECT_EQ(PetNewUI::Instance().GetPetContainerType(), ePCT_TeamContainer) << "followed into the team";
    EXPECT_EQ(Storage().GetPetDict().Count(), 5);
    Shot("storage_taken_out");

    // Five pets are listed again, so entry 4 is the last of them.
    Tap(CellOf(4));
    Settle();
    const std::uint64_t released = PetNewUI::Instance().GetCurrenctPetInfo()->petObjId;
    Tap("CommonPetInfoContainer/DownContainer/ReleaseButton");
    WaitFor("MessageBoxUI/YesButton");
    EXPECT_TRUE(Shows("It will return to the wild."));
    Shot("storage_release_question");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the pet gone", [&] { return !PetMgr::Instance().GetPetInfoByPetId(released); });
    Settle();
    EXPECT_EQ(Storage().GetPetDict().Count(), 4);
    EXPECT_NE(PetNewUI::Instance().GetPetContainerType(), ePCT_BagContainer)
        << "a released pet stays not selected";

    const std::uint32_t before = Capacity();
    Tap("ComputerPanel/PetContainer/AddButton");
    WaitFor("MessageBoxUI/YesButton");
    Shot("storage_buy_question");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("more room", [&] { return Capacity() == before + 30; });
    Settle();
    // The count by now is 5 + 1 put in - 1 taken out - 1 released = 4, and the room is the old
    // capacity plus the 30 bought.
    EXPECT_EQ(TextOf("PetContainer/CapacityTitleLabel/NumberLabel"), Format("4/{0}", before + 30));

    // With no diamonds the question still comes up; the refusal follows only after Yes, and the
    // capacity has to stay as it was.
    Gm("setcurrency 2 0");
    Settle();
    Tap("ComputerPanel/PetContainer/AddButton");
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    WaitForText("You don't have enough diamonds.");
    Shot("storage_buy_refused");
    EXPECT_EQ(Capacity(), before + 30);
}

TEST_F(Journey, PetRename) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 4");
    Gm("openfunc 11");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/PetMainContainer/NameLabel");
    Settle();
    Tap("PetMainContainer/NameLabel/NewButton");
    WaitFor("PetMainContainer/NameContainer/NameInput");
    // One byte for the x and two for each of the 16 accented letters make 33 bytes, though only 17
    // characters are seen. The assertion below guards that sum, which holds only while the letter
    // is encoded in two bytes.
    std::string tooLong = "x";
    for (int letter = 0; letter < 16; ++letter) {
        tooLong += "é";
    }
    ASSERT_EQ(tooLong.size(), 33U);
    Type("NameContainer/NameInput", tooLong);
    Shot("rename_too_long");
    Tap("NameContainer/CertainButton");
    WaitForText("That name is too long.");
    Shot("rename_refused");
    EXPECT_NE(PetMgr::Instance().GetTeamPetInfo(1)->petName, tooLong);

    // The refusal leaves the input open, so the second name goes into the same field without
    // another tap on the rename button.
    Type("NameContainer/NameInput", "Sparky");
    Tap("NameContainer/CertainButton");
    WaitUntil("the new name", [] { return PetMgr::Instance().GetTeamPetInfo(1)->petName == "Sparky"; });
    Settle();
    EXPECT_EQ(TextOf("PetMainContainer/NameLabel"), "Sparky");
    Shot("rename_done");
}

}  // namespace
}  // namespace wm
