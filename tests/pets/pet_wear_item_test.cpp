/*
 * Drives the window that gives a pet an item to hold, once for held items and once for berries.
 * The fixture sends a team whose slot 1 holds a ribbon; each test then syncs a bag, opens the
 * window for that slot with one wear type, and reads the grid, the hints and whether the window
 * closes. The bag must be synced before the window opens, since the cells are checked straight
 * after.
 */
#include "items/sample_items.h"
#include "pets/items/pet_wear_item_ui.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

using enum ePetContainerType;

constexpr std::uint32_t kBraveRibbon = 300001;
constexpr std::uint32_t kLuckyBell = 300003;
constexpr std::uint32_t kMossScarf = 300004;
constexpr std::uint32_t kSunberry = 500001;
constexpr std::uint32_t kTangleberry = 500003;
constexpr std::uint32_t kOatStar = 100200;
constexpr float kRequestPatience = 10.5F;

/// A Cindlamb that holds the ribbon and no berry, and a bag of held items, berries and a treat.
class PetWearItemGallery : public test::SandboxWindowTest {
protected:
    PetWearItemGallery() {
        const auto pet = sandbox::MakePet(server, 4, 12);
        pet->petObjId = 1;
        pet->carryItemId = kBraveRibbon;
        MSG::MsgTeamPetSync team;
        team.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
        team.teamPetInfos.back()->posIndex = 1;
        team.teamPetInfos.back()->petInfo = pet;
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
    }

    // The slot 1 passed here is the posIndex that the constructor sent, so both must change
    // together.
    void Open(std::uint32_t wearType) {
        PetWearItemUI::Instance().ShowUIWithPet(ePCT_TeamContainer, 1, wearType);
        Settle();
    }

    [[nodiscard]] bool ShowsSoon(std::string_view text) {
        return RunUntil([&] { return static_cast<bool>(Shows(text)); }, 3);
    }
};

TEST_F(PetWearItemGallery, HeldItemsListByRankAndRefuseWhatIsHeldAlready) {
    test::SyncItems({{kMossScarf, 2}, {kBraveRibbon, 1}, {kLuckyBell, 1}, {kSunberry, 3}, {kOatStar, 4}});
    Open(PetWearItemUI::kHeldItem);
    const Handle<Node> grid = Find("PetWearItemUI/TopContainer/Scroll View/Grid");
    List<std::string> names;
    for (const Handle<Node>& cell : grid->Children()) {
        if (cell->ActiveSelf()) {
            names.push_back(cell->Name());
        }
    }
    // A cell's name ends in its item id, as 150300003 is 150000000 + 300003, and the lower number
    // ranks first. Sorting makes the check one of names, whatever order the children are in; the
    // berry and the treat must be absent.
    std::ranges::sort(names);
    EXPECT_EQ(names, (List<std::string>{"150300003", "170300001", "180300004"})) << "the best rank first";
    ShotAtEveryShape("pet_wear_item");

    Tap("PetWearItemUI/ConfirmButton");
    EXPECT_TRUE(ShowsSoon("Choose an item first."));
    // The button rests after every tap, until the carry reply or the time limit.
    RunFor(kRequestPatience);
    Tap("PetWearItemUI/170300001/RwdItemWidget");
    Tap("PetWearItemUI/ConfirmButton");
    EXPECT_TRUE(ShowsSoon("Cindlamb is already holding Brave Ribbon."));
    RunFor(kRequestPatience);
    EXPECT_TRUE(PetWearItemUI::Instance().IsVisible());
    // The bell differs from the held ribbon, so this confirm goes through and closes the window.
    Tap("PetWearItemUI/150300003/RwdItemWidget");
    Tap("PetWearItemUI/ConfirmButton");
    Settle();
    EXPECT_FALSE(PetWearItemUI::Instance().IsVisible());
}

TEST_F(PetWearItemGallery, BerriesHaveTheirOwnPlace) {
    test::SyncItems({{kBraveRibbon, 1}, {kSunberry, 3}, {kTangleberry, 1}});
    Open(PetWearItemUI::kBerry);
    EXPECT_TRUE(IsShown("PetWearItemUI/190500001"));
    EXPECT_TRUE(IsShown("PetWearItemUI/180500003"));
    EXPECT_FALSE(Find("PetWearItemUI/TopContainer")->Find("170300001"));
    // The pet still holds its ribbon, so this hint shows that the button looks at the berry alone
    // when the window is open for berries.
    Tap("PetWearItemUI/TalkOffButton");
    EXPECT_TRUE(ShowsSoon("Cindlamb is holding nothing."));

    // A count of 0 empties the bag of berries, and reopening makes the window list it afresh.
    test::SyncItems({{kSunberry, 0}, {kTangleberry, 0}});
    Tap("PetWearItemUI/CloseButton");
    Settle();
    Open(PetWearItemUI::kBerry);
    EXPECT_TRUE(IsShown("PetWearItemUI/TopContainer/NoThingContainer"));
    EXPECT_FALSE(IsShown("PetWearItemUI/TopContainer/Scroll View"));
    ShotAtEveryShape("pet_wear_item_none");
}

}  // namespace
}  // namespace wm
