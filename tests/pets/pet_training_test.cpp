/*
 * Opens the pet window on its training tab and plays through training, the stage break, a one-key
 * run and the weight swap by tapping nodes and reading their labels. The fixture unlocks the
 * functions and sends the team and the items as server messages before a window opens, so the
 * pages fill themselves from received data. Later syncs and replies then change that data while a
 * page is in use.
 */
#include "items/sample_items.h"
#include "pets/growth/training/sandbag_convert_ui.h"
#include "pets/info/pet_new_ui.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

constexpr std::uint32_t kWoodenDumbbell = 42021;
constexpr std::uint32_t kJadeDumbbell = 42022;

/// The training page over a Cindlamb with some training done, and one that has reached its stage's cap.
class PetTrainingGallery : public test::SandboxWindowTest {
protected:
    PetTrainingGallery() {
        test::OpenFunctions({eFTT_PetUI, eFTT_Train});
        const auto trained = TrainedPet(1, 3);
        // Only the second entry gets experience. Button2 selects that entry, so 25 on the bar
        // shows that the tap really moved the page to another stat.
        trained->petTrainInfo[1]->exp = 25;
        // Level 5 is the cap of the first stage, so pet 2 has nothing left to train and must be
        // offered the break.
        ReceiveTeam({trained, TrainedPet(2, 5)});
        test::SyncItems({{kWoodenDumbbell, 6}, {kJadeDumbbell, 2}});
    }

    /// A pet whose every stat is trained to that level.
    Ref<MSG::MsgPetInfo> TrainedPet(std::uint64_t id, std::uint32_t trainLevel) {
        const auto pet = MakeTeamPet(id, 4, 15);
        for (const Ref<MSG::MsgPetTrainInfo>& entry : pet->petTrainInfo) {
            entry->level = trainLevel;
        }
        return pet;
    }

    // The extra 0.4 seconds come after the window has settled, so that checks and pictures do not
    // catch the page halfway in.
    void Open() {
        PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_Train);
        Settle();
        RunFor(0.4F);
    }
};

TEST_F(PetTrainingGallery, TheChosenStatTrainsAndAFullStageOffersTheBreak) {
    Open();
    ASSERT_TRUE(IsShown("PetContainer/TrainContainer/UpLvContainer"));
    EXPECT_EQ(TextOf("UpLvContainer/BgSprite/LvLabel"), "Lv. 3/5");
    Tap("TopContainer/Button2");
    EXPECT_EQ(TextOf("UpLvContainer/ExpBar/ExpLabel"), "25/80");
    // The bag holds two kinds of dumbbell, so the slot of the first has no add mark while the
    // third slot, with nothing behind it, has one.
    EXPECT_FALSE(IsShown("UpLvContainer/RwdItemWidget1/AddSprite"));
    EXPECT_TRUE(IsShown("UpLvContainer/RwdItemWidget3/AddSprite")) << "none held";
    ShotAtEveryShape("pet_training");

    Tap("TopContainer/NumButton");
    EXPECT_TRUE(IsShown("TrainContainer/NumBgContainer"));
    ShotAtEveryShape("pet_training_values");
    // The second tap on the same button puts the values away again before the test moves on to the
    // other pet.
    Tap("TopContainer/NumButton");

    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    RunFor(0.4F);
    EXPECT_FALSE(IsShown("TrainContainer/UpLvContainer"));
    EXPECT_TRUE(IsShown("TrainContainer/BreakContainer"));
    EXPECT_EQ(TextOf("BreakContainer/FromLabel"), "Lv.5");
    EXPECT_EQ(TextOf("BreakContainer/ToLabel"), "Lv.10");
    ShotAtEveryShape("pet_training_break");
}

TEST_F(PetTrainingGallery, AOneKeyRunLastsUntilThePetOrTheStatChanges) {
    // While a run is on, a swap is refused with a hint; otherwise the swap window opens, and is closed again.
    const auto busy = [this] {
        Tap("UpLvContainer/ConVerButton");
        // The hint is polled for at most a second. If it never appears the swap window has opened
        // instead, and it must be closed below or it would cover the page for the next tap.
        const bool isBusy = RunUntil([&] { return static_cast<bool>(Shows("Training is under way.")); }, 1);
        SandbagConvertUI::Instance().SetVisible(false);
        Settle();
        return isBusy;
    };
    Open();
    Tap("UpLvContainer/TrainButton");
    EXPECT_TRUE(busy());
    MSG::MsgPetTrainUpLvRes unchanged;
    // The reply names a stat but carries no training record, which is how a refusal looks to the
    // page.
    unchanged.attrType = 1;
    Receive(MSG_PETTRAIN_UPLV_RES, unchanged);
    RunFor(12);
    EXPECT_TRUE(busy()) << "a refusal brings no new record, and the run waits for one however long";

    Tap("TopContainer/Button2");
    // busy() looks for the hint's text on screen, so a hint left over from the call before would
    // read as a run still going. Time has to pass first.
    RunFor(4);
    EXPECT_FALSE(busy()) << "another stat ends it";
}

TEST_F(PetTrainingGallery, AShortTrainingListAndExperienceBeyondTheNeedUpsetNothing) {
    // The stat formulas log the stats that a record lacks.
    test::AllowErrors("lacks stat");
    MSG::MsgTeamPetSync team;
    const auto odd = TrainedPet(3, 2);
    // Only the entries at index 0 and 1 stay. Button6 then asks for a stat with no entry and must
    // fall back to level 0, while Button2 still finds its own.
    odd->petTrainInfo.resize(2);
    // The need at level 2 is 60, so 500 is far beyond a full bar. The label must print the true
    // figures, 500/60, and not cut them down.
    odd->petTrainInfo[1]->exp = 500;
    AddToTeam(team, 3, odd);
    Receive(MSG_PET_TEAM_INFO_SYNC, team);
    Open();
    Tap("PetTeamContainer/ScrollView/Grid/PetButton3");
    RunFor(0.4F);
    Tap("TopContainer/Button6");
    EXPECT_EQ(TextOf("UpLvContainer/BgSprite/LvLabel"), "Lv. 0/5") << "a stat the record lacks";
    Tap("TopContainer/Button2");
    EXPECT_EQ(TextOf("UpLvContainer/ExpBar/ExpLabel"), "500/60");
}

TEST_F(PetTrainingGallery, WeightsOfAnotherTypeAreSwappedOneForOneForDiamonds) {
    // Leaf weights of the same rank as the Flame ones the Cindlamb trains with.
    constexpr std::uint32_t kLeafWeight = 42131;
    test::SyncItems({{kLeafWeight, 3}});
    Open();
    Tap("UpLvContainer/ConVerButton");
    Settle();
    ASSERT_TRUE(SandbagConvertUI::Instance().IsVisible());
    EXPECT_EQ(TextOf("LeftContainer/TopContainer/ItemNameLabel1"), "Tap to choose");
    Tap("LeftContainer/TopContainer/RwdItemWidget1");
    Settle();
    Tap("SandbagItemSelectUI/0001");
    ShotAtEveryShape("sandbag_select");
    Tap("SandbagItemSelectUI/ConfirmButton");
    Settle();
    EXPECT_EQ(TextOf("DownContainer/NumLabel"), "1/3");
    // The choice starts at 1 of 3. The taps take it to 2, to 3, and then leave it at 3, and the
    // cost label follows the final choice with 3.
    Tap("DownContainer/AddButton");
    Tap("DownContainer/AddButton");
    Tap("DownContainer/AddButton");
    EXPECT_EQ(TextOf("DownContainer/NumLabel"), "3/3") << "no more than are held";
    EXPECT_EQ(TextOf("DownContainer/ExpendLabel"), "3");
    ShotAtEveryShape("sandbag_convert");

    // Once the source is spent elsewhere, a step up stops at what is held and a step down at one.
    test::SyncItems({{kLeafWeight, 0}});
    Settle();
    Tap("DownContainer/AddButton");
    EXPECT_EQ(TextOf("DownContainer/NumLabel"), "0/0");
    Tap("DownContainer/MinusButton");
    EXPECT_EQ(TextOf("DownContainer/NumLabel"), "1/0");
}

}  // namespace
}  // namespace wm
