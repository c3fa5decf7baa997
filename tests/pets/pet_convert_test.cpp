#include <gtest/gtest.h>

#include "app/values/value_mgr.h"
#include "engine/gui/controls/button.h"
#include "items/item_mgr.h"
#include "pets/growth/convert/pet_new_convert_batch_container.h"
#include "pets/growth/convert/pet_new_convert_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "protocol/system/value.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"
#include "ui/framework/multi_row_wrap_content.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr std::uint32_t kCindlamb = 4;
constexpr std::uint32_t kPebbit = 13;
// What a Cindlamb (Flame, rank 3) and a Pebbit (Stone, rank 2) turn into.
constexpr std::uint32_t kSteelDumbbell = 42023;
constexpr std::uint32_t kJadeStoneWeight = 42112;
// Long enough for a floating hint to go.
constexpr float kHintSeconds = 4;
constexpr float kButtonGuardSeconds = 10;

/// A team of the first Cindlamb and five Pebbits, and five Cindlambs in the storage: one more than the day
/// allows of rank three.
class PetConvertGallery : public test::SandboxWindowTest {
protected:
    void Enter(std::string_view team, std::string_view storage) {
        EnterWorld([&](sandbox::Session& session) {
            sandbox::RunGmCommand(session, std::string(team));
            sandbox::RunGmCommand(session, std::string(storage));
        });
    }

    static List<Pet> Stored(std::uint32_t species) {
        return PetMgr::Instance().GetBagAllPetInfo().Values().FindAll(
            [species](const Pet& pet) { return pet->petCfgId == species; });
    }

    static Pet TeamPebbit() {
        return PetMgr::Instance().GetTeamAllPetInfo().Values().Find(
            [](const Pet& pet) { return pet && pet->petCfgId == kPebbit; });
    }

    void TapPet(const Pet& pet) {
        Tap(Format("PetNewConvertUI/ID_{0}", pet->petObjId));
        Settle();
    }

    void Convert(std::string_view panel) {
        Tap(Format("PetNewConvertUI/{0}/DownContainer/ConverButton", panel));
        Settle(server);
    }

    int Sent() { return server.Wire().Count(MSG_PETTRAIN_PETEXCHANGEITEM_REQ); }

    PetNewConvertUI& window = PetNewConvertUI::Instance();
};

TEST_F(PetConvertGallery, ABatchTalliesItsYieldWarnsPastTheLimitAndTheServerGrantsUpToIt) {
    Enter("addpet 13 8 5", "addpet 4 10 5");
    window.ShowBatch();
    Settle();
    EXPECT_EQ(window.GetPetDict().Count(), 11) << "every pet is listed, the team's too";

    TapPet(TeamPebbit());
    EXPECT_TRUE(window.SelectedPetObjIds().empty()) << "a team pet is refused";
    EXPECT_TRUE(Shows("Pets in your team cannot be converted."));

    const List<Pet> cindlambs = Stored(kCindlamb);
    ASSERT_EQ(cindlambs.Count(), 5);
    TapPet(cindlambs[0]);
    TapPet(cindlambs[0]);
    EXPECT_TRUE(window.SelectedPetObjIds().empty()) << "a second tap unmarks";
    for (const Pet& pet : cindlambs) {
        TapPet(pet);
    }
    const auto tally = PetNewConvertBatchContainer::Tally(window.SelectedPetObjIds());
    EXPECT_EQ(tally.Get(kSteelDumbbell), 5U) << "one cell for the five";
    EXPECT_EQ(TextOf("LContainer/BgContainer/Rank3Limit/Label"), "4/4");
    EXPECT_EQ(TextOf("LContainer/BgContainer/Rank2Limit/Label"), "0/10");
    EXPECT_TRUE(IsShown("LContainer/BgContainer/TipLabel"));
    ShotAtEveryShape("pet_convert_batch");

    Convert("LContainer");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kSteelDumbbell), 4U);
    EXPECT_EQ(Stored(kCindlamb).Count(), 1) << "the pet past the limit stays";
    EXPECT_EQ(ValueMgr::Instance().GetValueNumber(eValueType::eVT_TrainPetExchange_Rank3), 4U);
    EXPECT_TRUE(window.SelectedPetObjIds().empty());
    EXPECT_TRUE(Shows("New training weights are in your bag."));
    EXPECT_FALSE(IsShown("LContainer/BgContainer/TipLabel"));
}

TEST_F(PetConvertGallery, ABatchTakesEggsAndHatchedPetsForNothingAndRefusesAnEmptyChoice) {
    Enter("addpet 13 8 5", "addpet 4 10 1");
    window.ShowBatch();
    Settle();
    Convert("LContainer");
    EXPECT_EQ(Sent(), 0);
    EXPECT_TRUE(Shows("Choose the pets to convert first."));
    RunFor(kHintSeconds);

    // Hatched pets and eggs may be marked, but yield nothing.
    Pet hatched = Stored(kCindlamb).front();
    hatched->getSign = 1;
    window.Refresh(false);
    EXPECT_FALSE(IsShown(Format("PetNewConvertUI/ID_{0}/ForbidSprite", hatched->petObjId)));
    TapPet(hatched);
    EXPECT_TRUE(window.SelectedPetObjIds().Contains(hatched->petObjId));
    TapPet(hatched);
    hatched->getSign = 0;
    hatched->isEgg = true;
    window.Refresh(false);
    TapPet(hatched);
    EXPECT_TRUE(window.SelectedPetObjIds().Contains(hatched->petObjId));
    EXPECT_TRUE(PetNewConvertBatchContainer::Tally(window.SelectedPetObjIds()).empty());
    EXPECT_EQ(TextOf("LContainer/BgContainer/Rank3Limit/Label"), "0/4");

    // A reply that grants nothing says so, and the list starts afresh.
    RunFor(kHintSeconds);
    Receive(MSG_PETTRAIN_PETEXCHANGEITEM_RES, MSG::MsgPetTrainPetExchangeItemRes());
    Settle();
    EXPECT_TRUE(Shows("Nothing came of the conversion."));
    EXPECT_EQ(window.GetPetDict().Count(), 7);

    // Only the team's pets that are not eggs count: choosing them all would leave it empty.
    List<std::uint64_t> wholeTeam;
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (pet && !pet->isEgg) {
            wholeTeam.push_back(pet->petObjId);
        }
    }
    EXPECT_TRUE(PetNewConvertBatchContainer::isContaineAllTeamPet(wholeTeam));
    wholeTeam.pop_back();
    EXPECT_FALSE(PetNewConvertBatchContainer::isContaineAllTeamPet(wholeTeam));
}

TEST_F(PetConvertGallery, ForOneItemOnlyItsPetsAreListedChosenAllAndKeptToTheDaysLimit) {
    Enter("addpet 4 10 5", "addpet 13 8 4");
    // Any pet of the storage may be forbidden: this one is locked.
    Pet locked = Stored(kPebbit).back();
    locked->isLock = true;
    window.Show(kJadeStoneWeight);
    Settle();
    EXPECT_EQ(window.GetPetDict().Count(), 4) << "the Pebbits only";
    EXPECT_EQ(TextOf("LeftContainer/TopContainer/ItemNameLabel"), "Jade Stone Weight");
    TapPet(locked);
    EXPECT_TRUE(window.SelectedPetObjIds().empty());
    EXPECT_TRUE(Shows("A locked pet cannot be given up."));

    // Choosing all takes every listed pet that is not forbidden, wherever it is scrolled.
    Tap("LeftContainer/DownContainer/AllSelectButton");
    Settle();
    EXPECT_EQ(window.SelectedPetObjIds().Count(), 3);
    EXPECT_FALSE(window.SelectedPetObjIds().Contains(locked->petObjId));
    EXPECT_EQ(TextOf("LeftContainer/DownContainer/NumLabel"), "Chosen: 3");
    EXPECT_EQ(TextOf("LeftContainer/DownContainer/SumUPLabel"), "Converted today: 0/10");
    ShotAtEveryShape("pet_convert_single");

    // Eight converted today leave room for two.
    MSG::MsgValueInfoSync today;
    const auto value = MakeRef<MSG::MsgValueInfo>();
    value->valueKey = static_cast<std::uint32_t>(eValueType::eVT_TrainPetExchange_Rank2);
    value->valueNumber = 8;
    today.valueInfo = {value};
    Receive(MSG_VALUE_INFO_SYNC, today);
    Convert("LeftContainer");
    EXPECT_EQ(Sent(), 0);
    EXPECT_TRUE(Shows("That is more than today's limit allows."));
    // A refused convert holds the button as a sent one does, until the reply or the guard time.
    EXPECT_FALSE(Find("LeftContainer/DownContainer/ConverButton")->Get<Button>()->IsInteractable());
    RunFor(kButtonGuardSeconds);

    TapPet(Stored(kPebbit).front());
    Convert("LeftContainer");
    EXPECT_EQ(Sent(), 1);
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kJadeStoneWeight), 2U);
    EXPECT_EQ(window.GetPetDict().Count(), 2) << "a fresh list without the converted pets";
    EXPECT_TRUE(window.SelectedPetObjIds().empty());

    // An empty choice is asked for all the same, and the server's empty answer is told.
    RunFor(kHintSeconds);
    Convert("LeftContainer");
    EXPECT_EQ(Sent(), 2);
    EXPECT_TRUE(Shows("Nothing came of the conversion."));
}

// Choosing all takes the pets bound to the cell views only, not those past the list's pool.
TEST_F(PetConvertGallery, ChoosingAllTakesOnlyThePetsOfTheCellViews) {
    constexpr int kMorePetsThanCells = 40;
    Enter("addpet 4 10 1", Format("addpet 13 8 {0}", kMorePetsThanCells));
    window.Show(kJadeStoneWeight);
    Settle();
    ASSERT_EQ(window.GetPetDict().Count(), kMorePetsThanCells);
    Tap("LeftContainer/DownContainer/AllSelectButton");
    Settle();
    const int chosen = window.SelectedPetObjIds().Count();
    EXPECT_GT(chosen, 0);
    EXPECT_LE(chosen, static_cast<int>(PetNewConvertUI::kCellCount));
}

TEST_F(PetConvertGallery, AFullLastRowOfPetsLeavesOneEmptyRowToScrollTo) {
    // Five cells to a row: ten Pebbits fill two rows exactly.
    Enter("addpet 4 10 1", "addpet 13 8 10");
    window.Show(kJadeStoneWeight);
    Settle();
    ASSERT_EQ(window.GetPetDict().Count(), 10);
    const Handle<MultiRowWrapContent> content =
        Get<MultiRowWrapContent>("PetNewConvertUI/RightContainer/ScrollView/WrapContent");
    EXPECT_EQ(content->minIndex, -2);
    EXPECT_EQ(content->maxIndex, 0);
}

}  // namespace
}  // namespace wm
