#include "engine/gui/label.h"
#include "pets/growth/star/pet_reinforce_info_module.h"
#include "pets/growth_tab_test.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "pets/tables/pet_up_star_lv_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "support/log_check.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

/// The merge page over the first Cindlamb, with a full team and two Pebbits of one star in storage.
class PetReinforceGallery : public test::GrowthTabTest {
protected:
    PetReinforceGallery()
        : GrowthTabTest({"openfunc 1", "openfunc 8", "additem 42020 10", "addpet 13 8 7"}) {}

    PetReinforceInfoModule& Merge() {
        return *PetNewUI::Instance().GetPetUIInfoModule<PetReinforceInfoModule>();
    }

    /// The cell of the stored pet at that place of the panel's order.
    Handle<Node> StoredCell(int entry) {
        const Ref<PetComputerContainer> storage = PetNewUI::Instance().GetComputerContainer();
        const std::uint64_t petId = storage->GetPetDict().Values()[entry]->petObjId;
        for (std::uint32_t key = 0; key < PetComputerContainer::kCellCount; ++key) {
            const Ref<PetComputerGridItem> cell = storage->GetGridItem(key);
            if (cell && cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petObjId == petId) {
                return cell->GetSceneNode();
            }
        }
        return nullptr;
    }

    std::uint32_t StoredSlot(int entry) {
        return PetNewUI::Instance().GetComputerContainer()->GetPetDict().Keys()[entry];
    }
};

TEST_F(PetReinforceGallery, StoredPetsOfTheSameStarAreMergedIn) {
    Open(ePetUITabType::ePUITT_Reinforce);
    ASSERT_TRUE(PetNewUI::Instance().GetComputerContainer()->IsVisible()) << "the storage opens beside it";
    EXPECT_EQ(TextOf("ReinforceContainer/MaterialContainer/RequirePetLabel"),
              "Merge in 1 pet(s) of 1★ from storage");
    EXPECT_TRUE(IsShown("MaterialWidget1/PetButton/BgStarSprite"));
    EXPECT_TRUE(IsShown("MaterialWidget2/RwdItemWidget"));
    // The picking list stands clear of the tabs and of this page.
    for (const char* control : {"TabContainer/TabButton1", "TabContainer/TabButton3",
                                "ReinforceContainer/ReinforceButton", "PetNewUI/ReinforceButton"}) {
        EXPECT_TRUE(CanTap(control)) << control;
    }
    EXPECT_TRUE(CanTap(StoredCell(0)));

    Tap("ReinforceContainer/ReinforceButton");
    Settle();
    EXPECT_TRUE(Shows("Choose the pets to merge in first (needed: 1)."));

    Tap(StoredCell(0));
    EXPECT_TRUE(Merge().IsSelectPetPos(StoredSlot(0)));
    ShotAtEveryShape("pet_reinforce");
    Tap(StoredCell(0));
    EXPECT_TRUE(Merge().IsSelectPetPos(StoredSlot(0))) << "taking the mark off leaves the material";
    Tap(StoredCell(0));
    EXPECT_TRUE(Merge().IsSelectPetPos(StoredSlot(0))) << "a third tap is refused";
    Tap(StoredCell(1));
    EXPECT_FALSE(Merge().IsSelectPetPos(StoredSlot(1))) << "one is all this step takes";

    RunFor(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME);
    TapAndSync("ReinforceContainer/ReinforceButton");
    const auto sent = server.Wire().Last<MSG::MsgPetTeamUpgrateStarReq>(MSG_PET_TEAM_UPGRATE_STAR_REQ);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->materialPetId.Count(), 1);
    EXPECT_EQ(Shown()->subStar, 1U);
    EXPECT_EQ(PetMgr::Instance().GetBagAllPetInfo().Count(), 1) << "the material was given up";
    EXPECT_TRUE(Find("ReinforceContainer")->FindByName("UI_SpriteRiseStar")->ActiveSelf());
}

/// The same role without the stars that a merge takes.
class PetReinforceShortGallery : public test::GrowthTabTest {
protected:
    PetReinforceShortGallery() : GrowthTabTest({"openfunc 1", "openfunc 8", "addpet 13 8 7"}) {}
};

// The red figure of a count short of its need is drawn large enough to read as a figure.
TEST_F(PetReinforceShortGallery, AnItemShortOfItsNeedStartsItsCountInRed) {
    Open(ePetUITabType::ePUITT_Reinforce);
    EXPECT_EQ(Get<Label>("MaterialWidget2/RwdItemWidget/NumberLabel")->Text(), "[ff0000]0[-]/2");
    ShotAtEveryShape("pet_reinforce_short");
}

TEST_F(PetReinforceGallery, AGoldCostThatCanBePaidIsWhite) {
    Open(ePetUITabType::ePUITT_Reinforce);
    EXPECT_EQ(Get<Label>("ReinforceContainer/GoldLabel")->GetColor(), (Color{1, 1, 1, 1}));
}

// Opened while no pet is shown, the page plays no star-up until it is opened again.
TEST_F(PetReinforceGallery, OpenedWithoutAPetItHearsNoStarUp) {
    Open(ePetUITabType::ePUITT_Reinforce);
    PetReinforceInfoModule& merge = Merge();
    const Ref<MSG::MsgPetInfo> pet = Shown();
    merge.SetVisible(false);
    merge.Refresh(nullptr);
    merge.SetVisible(true);
    merge.Refresh(pet);
    Receive(MSG_PET_TEAM_UPGRATE_STAR_RES, MSG::MsgPetTeamUpgrateStarRes());
    Settle();
    EXPECT_FALSE(Find("ReinforceContainer")->FindByName("UI_SpriteRiseStar"));
}

// Only the lock is tested here of the pet itself: the click and the server judge the rest.
TEST_F(PetReinforceGallery, ALockedPetIsNoMaterialButTheShownPetItselfIsTaken) {
    Open(ePetUITabType::ePUITT_Reinforce);
    const Ref<MSG::MsgPetInfo> stored = PetNewUI::Instance().GetComputerContainer()->GetPetDict().Values()[0];
    stored->isLock = true;
    EXPECT_FALSE(Merge().BagPetClicked(StoredSlot(0), stored));
    stored->isLock = false;
    EXPECT_TRUE(Merge().BagPetClicked(StoredSlot(0), Shown())) << "itself";
    EXPECT_TRUE(Merge().IsSelectPetPos(StoredSlot(0)));

    // So a stored pet counts itself towards its own reinforcement.
    const Ref<MSG::MsgPetInfo> lone = PetMgr::Instance().GetBagAllPetInfo().Values()[0];
    lone->level = 20;
    PetMgr::Instance().GetBagAllPetInfo().Values()[1]->star = 2;
    PetUpStarLvConfigMgr::Instance().GetConfig(lone->star + 1)->NeedPetNumber = 1;
    EXPECT_TRUE(PetLogicTool::IsCanReinforce(lone));
}

TEST_F(PetReinforceGallery, ARowAskingForMoreThanFivePlacesFillsFive) {
    // The pet rules log a count list shorter than its items.
    test::AllowErrors("has no entry");
    const auto step = PetUpStarLvConfigMgr::Instance().GetConfig(2);
    step->NeedPetNumber = 4;
    step->NeedItem = {42020, 42020, 42020};
    step->ItemNumber = {1};
    Open(ePetUITabType::ePUITT_Reinforce);
    for (int place = 1; place <= 4; ++place) {
        EXPECT_TRUE(IsShown(Format("MaterialWidget{0}/PetButton", place))) << place;
    }
    EXPECT_TRUE(IsShown("MaterialWidget5/RwdItemWidget")) << "the one item with a count";
}

}  // namespace
}  // namespace wm
