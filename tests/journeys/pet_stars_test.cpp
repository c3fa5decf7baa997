#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/degree.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "protocol/pets/reset.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kStarlet = 42020;

Ref<MSG::MsgPetInfo> TeamPet(std::uint32_t slot) {
    return PetMgr::Instance().GetTeamPetInfo(slot);
}

std::string CharmSlot(int number) {
    return Format("StageContainer/MaterialContainer/NewScrollView/Grid/RwdItemWidget{0}", number);
}

TEST_F(Journey, PetStars) {
    EnterWorld();
    for (const int function : {1, 8, 50, 61}) {
        Gm(Format("openfunc {0}", function));
    }
    Gm(Format("additem {0} 5", kStarlet));
    Gm("setcurrency 1 0");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/TabContainer/TabButton3");
    Tap("PetNewUI/TabContainer/TabButton3");
    WaitFor("StarContainer/DownContainer/UpStarButton");
    Shot("pet_stars_open");

    // Without gold the star-up is refused here, and nothing goes out.
    Tap("StarContainer/DownContainer/UpStarButton");
    WaitForText("You don't have enough gold.");
    EXPECT_EQ(Server().Wire().Count(MSG_PET_TEAM_UPGRATE_STAR_REQ), 0);
    Gm("setcurrency 1 20000");
    RunFor(10);
    Tap("StarContainer/DownContainer/UpStarButton");
    WaitUntil("the sub-star", [] { return TeamPet(1)->subStar == 1; });
    RunFor(0.2F);
    // The step costs its material and its gold, and the material's count follows.
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kStarlet), 4U);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), 19800U);
    EXPECT_EQ(TextOf("StarContainer/DownContainer/RwdItemWidget1"), "4/2");
    Shot("pet_stars_step");

    // Charms: one by hand, the rest at once, one composed from its recipe, then the degree.
    Gm("additem 42001 1");
    Gm("additem 42002 1");
    Gm("additem 42003 1");
    Gm("additem 42004 1");
    Gm("additem 42005 1");
    Gm("additem 42010 3");
    Tap("PetNewUI/TabContainer/TabButton2");
    WaitFor(CharmSlot(1));
    Tap(CharmSlot(1));
    WaitFor("PetWearDegreeItemUI/UseButton");
    Tap("PetWearDegreeItemUI/UseButton");
    WaitForText("Cindlamb HP+");
    Tap("CanUpDegreeContainer/QuickWearButton");
    WaitUntil("five charms", [] { return TeamPet(1)->degreeItemId.Count() == 5; });
    Shot("pet_stars_charms");

    // A worn charm opens its recipe.
    Tap(CharmSlot(1));
    WaitFor("PetDegreeComposeUI/LeftContainer/SynthesisBody/SynthesisButton");
    Shot("pet_stars_recipe");
    Tap("PetDegreeComposeUI/LeftContainer/SynthesisBody/SynthesisButton");
    WaitUntil("the composed charm",
              [this] { return Server().Wire().Count(MSG_PET_DEGREE_COMPOSITE_RES) == 1; });
    Tap("PetDegreeComposeUI/BgContainer/CloseButton");
    WaitUntilGone("PetDegreeComposeUI");

    Gm("additem 42006 1");
    RunFor(10);
    Tap("CanUpDegreeContainer/QuickWearButton");
    WaitUntil("six charms", [] { return TeamPet(1)->degreeItemId.Count() == 6; });
    RunFor(10);
    Tap("CanUpDegreeContainer/ReinforceButton");
    WaitUntil("the next degree", [] { return TeamPet(1)->degree == 1; });
    Shot("pet_stars_degree");

    // A reset, after its preview. The pet window shows no reset button, so the journey asks as the script
    // library may.
    Gm("addpet 4 20");
    Tap("PetNewUI/TabContainer/TabButton1");
    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    PetMgr::Instance().RequireResetInfo(ePetContainerType::ePCT_TeamContainer, 2);
    WaitFor("PetResetUI/ConfirmButton");
    Shot("pet_stars_reset_preview");
    Tap("PetResetUI/ConfirmButton");
    WaitForText("Spend 50 diamonds to reset");
    TapText("OK");
    WaitUntil("the reset", [] { return TeamPet(2)->level == 1; });
    Shot("pet_stars_reset");
}

}  // namespace
}  // namespace wm
