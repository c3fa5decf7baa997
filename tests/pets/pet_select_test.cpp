/*
 * Covers two windows for choosing pets: one that leaves listing, forbidding and choosing to a
 * selector object, and one that picks a single pet from storage and hands it to a callback. The
 * fixture sends a team and a storage with known ids and levels, and the tests tap cells by their
 * level text. They then compare the window's choice with what the selector or callback received.
 * The names of the grid cells carry the sort order, so their exact numbers are tested too.
 */
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/io/files.h"
#include "hotupdate/il_app.h"
#include "hotupdate/il_object_model.h"
#include "pets/pet_mgr.h"
#include "pets/select/common_pet_select_ui.h"
#include "pets/select/select_pet_by_bag_ui.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

/// Lists what `listed` accepts, forbids locked pets, and keeps one choice, counting what it was asked.
struct OneChoice : ICommonPetSelector {
    std::string GetParentGOName() override { return "OnePetContainer"; }
    void InitContainer(Handle<Node> node) override { panel = node; }
    void RefreshContainer(const PetIds& selected, bool) override { shown = selected; }
    bool Fliter(const Pet& pet) override { return listed(pet); }
    bool IsForbid(const Pet& pet) override { return pet->isLock; }
    // The selector edits the window's choice in place, and the returned bool tells whether the pet
    // was taken. Assigning a new list instead of appending is what keeps the choice to one pet.
    bool OnAdd(PetIds& selected, const Pet& pet) override {
        ++adds;
        if (pet->isLock) {
            return false;
        }
        selected = {pet->petObjId};
        return true;
    }
    bool OnRemove(PetIds& selected, const Pet&) override {
        ++removes;
        selected.clear();
        return true;
    }
    void Clear() override { ++clears; }
    void OnPreOpen() override {}
    void OnPreClose() override {}

    // Tests replace this function while the window is open; the new rule shows after the next
    // Refresh.
    std::function<bool(const Pet&)> listed = [](const Pet&) { return true; };
    Handle<Node> panel;
    PetIds shown;
    int adds = 0;
    int removes = 0;
    int clears = 0;
};

/// The storage holds a Glimmel, a locked Brookle and an egg; the team a Cindlamb.
class CommonPetSelect : public test::SandboxWindowTest {
protected:
    CommonPetSelect() {
        MSG::MsgTeamPetSync team;
        team.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
        team.teamPetInfos.back()->posIndex = 1;
        // The four pets have different levels, so a text such as "Lv20" finds one cell. The ids 1
        // to 4 are what the tests compare.
        team.teamPetInfos.back()->petInfo = MakePetWithId(1, 1, 12);
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
        MSG::MsgBagPetSync storage;
        const Pet glimmel = MakePetWithId(2, 16, 8);
        const Pet brookle = MakePetWithId(3, 4, 20);
        brookle->isLock = true;
        const Pet egg = MakePetWithId(4, 7, 1);
        egg->isEgg = true;
        std::uint32_t slot = 0;
        for (const Pet& pet : {glimmel, brookle, egg}) {
            storage.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
            // Storage slots are numbered from 1, hence the increment before use.
            storage.bagPetInfos.back()->posIndex = ++slot;
            storage.bagPetInfos.back()->petInfo = pet;
        }
        Receive(MSG_PET_BAG_INFO_SYNC, storage);
    }

    Pet MakePetWithId(std::uint64_t id, std::uint32_t species, std::uint32_t level) {
        const Pet pet = sandbox::MakePet(server, species, level);
        pet->petObjId = id;
        return pet;
    }

    // Cells can stay in the grid while inactive, so the children alone would not give the number
    // of listed pets.
    int ListedCount() const {
        int count = 0;
        for (const Handle<Node>& cell : Find("LeftContainer/ScrollView/Grid")->Children()) {
            count += cell->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    void Open() {
        window.Show(selector);
        Settle();
    }

    Ref<OneChoice> selector = MakeRef<OneChoice>();
    CommonPetSelectUI& window = CommonPetSelectUI::Instance();
};

TEST_F(CommonPetSelect, ListsNoEggAndLeavesTheChoiceToTheSelector) {
    Open();
    EXPECT_EQ(ListedCount(), 3) << "the egg is left out";
    EXPECT_TRUE(selector->panel) << "the selector's own panel";
    int forbidden = 0;
    for (const Handle<Node>& cell : Find("LeftContainer/ScrollView/Grid")->Children()) {
        forbidden += cell->Find("ForbidSprite")->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(forbidden, 1) << "the locked Brookle";
    ShotAtEveryShape("common_pet_select");

    TapText("Lv20");
    EXPECT_EQ(selector->adds, 1);
    EXPECT_TRUE(window.SelectedPetObjIds().empty()) << "the selector refused the locked pet";
    TapText("Lv8");
    EXPECT_EQ(window.SelectedPetObjIds(), (List<std::uint64_t>{2}));
    EXPECT_EQ(selector->shown, (List<std::uint64_t>{2})) << "the panel hears of it";
    TapText("Lv8");
    EXPECT_EQ(selector->removes, 1);
    EXPECT_TRUE(window.SelectedPetObjIds().empty());

    window.SelectAll();
    // Pets 1 and 2 are both chosen, although OnAdd would have kept just the last of them:
    // SelectAll is not bound by the selector's limit of one, but it does respect IsForbid.
    EXPECT_EQ(window.SelectedPetObjIds().Count(), 2) << "all but the forbidden one";
}

TEST_F(CommonPetSelect, ARebuildGlidesTheListToItsStartAndNamesEntriesByLevel) {
    Open();
    // The list needs this time to finish gliding before its resting position is read.
    RunFor(1);
    const Vec3 rest = Find("LeftContainer/ScrollView")->LocalPosition();
    EXPECT_NEAR(rest.x, -6, 0.5F);
    EXPECT_NEAR(rest.y, -126, 0.5F);
    const Pet glimmel = PetMgr::Instance().GetPetInfoByPetId(2);
    const std::string name = CommonPetSelectGridItem::NameOf(
        *glimmel, PetConfigMgr::Instance().GetConfig(static_cast<int>(glimmel->petCfgId))->Rank,
        eCommonPetSelectSortType::eCPSST_Level);
    EXPECT_TRUE(Find(Format("LeftContainer/ScrollView/Grid/{0}", name)));
}

TEST(CommonPetSelectGridItemName, PutsTheSortKeyFirstAndWrapsAs32Bits) {
    MSG::MsgPetInfo pet;
    pet.star = 3;
    pet.level = 5;
    using enum eCommonPetSelectSortType;
    // In all three the sort key is multiplied by 10,000,000 and 2,700,095 is added. Three stars
    // give the key 97, so 972,700,095. Level 5 gives 995, so 9,952,700,095, and taking off 2^32
    // twice leaves 1,362,765,503.
    const std::pair<eCommonPetSelectSortType, std::string> cases[] = {
        {eCPSST_Quality, "82700095"},
        {eCPSST_Level, "1362765503"},  // 995 x 10,000,000 overflows 32 bits
        {eCPSST_Star, "972700095"},
    };
    for (const auto& [sort, name] : cases) {
        EXPECT_EQ(CommonPetSelectGridItem::NameOf(pet, ePetRank::ePR_Green, sort), name)
            << static_cast<int>(sort);
    }
}

TEST_F(CommonPetSelect, ARedrawInPlaceKeepsTheEntriesPastTheNewCount) {
    Open();
    // Of the listed pets only the one at level 8 passes; the egg has a low level too but is left
    // out before this.
    selector->listed = [](const Pet& pet) { return pet->level < 10; };
    window.Refresh(false);
    Settle();
    EXPECT_EQ(ListedCount(), 3) << "only a rebuild drops them";
    window.Refresh(true);
    Settle();
    EXPECT_EQ(ListedCount(), 1);
}

TEST_F(CommonPetSelect, NothingListedShowsTheTipAndClosingForgetsTheChoice) {
    selector->listed = [](const Pet&) { return false; };
    Open();
    EXPECT_TRUE(Shows("No pet fits here."));
    selector->listed = [](const Pet&) { return true; };
    window.Refresh(true);
    // Makes a choice first, so that the empty list after closing shows it was dropped.
    window.SelectAll();
    window.SetVisible(false);
    Settle();
    EXPECT_EQ(selector->clears, 1);
    EXPECT_TRUE(window.SelectedPetObjIds().empty());
}

TEST_F(CommonPetSelect, TheScriptLibrarysSelectorChoosesOnePet) {
    // The library has to be running before its selector can be looked up by name.
    ASSERT_TRUE(ILApp::Instance().Start(Files::Read(WM_CONTENT_DIR "/package/KRX/library.lua")));
    ILObjectModel::GetSingleInstance("OnePetSelector").Invoke("Show");
    Settle();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_TRUE(IsShown("RightContainer/OnePetContainer"));
    TapText("Lv12");
    Settle();
    EXPECT_EQ(window.SelectedPetObjIds(), (List<std::uint64_t>{1}));
    TapText("Lv20");
    EXPECT_EQ(window.SelectedPetObjIds(), (List<std::uint64_t>{1})) << "a locked pet is refused";
    ShotAtEveryShape("common_pet_select_script");
    Tap("OnePetContainer/ConfirmButton");
    Settle();
    EXPECT_FALSE(window.IsVisible());
}

using SelectPetByBag = CommonPetSelect;

TEST_F(SelectPetByBag, PicksOneStoredPetAndHandsItBack) {
    List<std::uint64_t> picked;
    SelectPetByBagUI::Instance().ShowUI([&](Pet pet) { picked.push_back(pet->petObjId); });
    Settle();
    const Handle<Node> grid = Find("SelectPetByBagUI/Container/PetScrollView/Grid");
    int cells = 0;
    for (const Handle<Node>& cell : grid->Children()) {
        cells += cell->ActiveSelf() ? 1 : 0;
    }
    // Three cells hold pets and the rest are empty, filling the grid up to its least size.
    EXPECT_EQ(cells, SelectPetByBagUI::kLeastCells) << "the stored three, no team pet, and fillers";
    ShotAtEveryShape("select_pet_by_bag");

    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    EXPECT_TRUE(picked.empty()) << "nothing chosen, nothing handed back";

    SelectPetByBagUI::Instance().ShowUI([&](Pet pet) { picked.push_back(pet->petObjId); });
    Settle();
    // The four taps mark pet 2, move the mark to pet 3, take it off and put it back. Pet 3 is
    // locked, and this window hands it over all the same.
    TapText("Lv8");
    TapText("Lv20");
    TapText("Lv20");
    TapText("Lv20");
    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    EXPECT_EQ(picked, (List<std::uint64_t>{3})) << "the mark moved, went and came back";

    SelectPetByBagUI::Instance().ShowUI([&](Pet pet) { picked.push_back(pet->petObjId); });
    Settle();
    const Pet egg =
        PetMgr::Instance().GetBagAllPetInfo().Values().Find([](const Pet& pet) { return pet->isEgg; });
    // The cell is found by its name, which NameOf works out from the egg's level and star under
    // the level sort.
    Tap(Format("SelectPetByBagUI/Container/PetScrollView/Grid/{0}",
               SelectPetGridItem::NameOf(*egg, eSelectPetSortType::eSPST_Level)));
    Tap("SelectPetByBagUI/Container/OKButton");
    Settle();
    EXPECT_EQ(picked, (List<std::uint64_t>{3, 4})) << "an egg is stored, and listed";
}

TEST_F(SelectPetByBag, SortDropDownIsLeftAsThePlayerLeftIt) {
    // No callback is needed, as this test never presses OK.
    SelectPetByBagUI::Instance().ShowUI(nullptr);
    Settle();
    const Handle<Node> dropDown = Find("SelectPetByBagUI/Container/SortTitleLabel/Container");
    Tap("SelectPetByBagUI/Container/SortTitleLabel/SortButton");
    Settle();
    ASSERT_TRUE(dropDown->ActiveSelf());
    Tap("SelectPetByBagUI/Container/BgContainer/CloseButton");
    Settle();
    SelectPetByBagUI::Instance().ShowUI(nullptr);
    Settle();
    EXPECT_TRUE(dropDown->ActiveSelf()) << "opening does not close it";

    Tap("SelectPetByBagUI/Container/SortTitleLabel/Container/SortButton3");
    Settle();
    EXPECT_FALSE(dropDown->ActiveSelf());
    EXPECT_EQ(TextOf("SelectPetByBagUI/Container/SortTitleLabel/SortButton/SortLabel"),
              MsgCfgTool::GetMessage("PetUI_Computer_SortType3"));
}

// The name is (100 - level) + (10 - star) * 100,000, plus the leading key times 10,000,000, which
// is 100 - level or 10 - star by the sort, and nothing for eSPST_None. Level 50 with one star
// gives 500,000,000 + 900,000 + 50. Higher levels and stars therefore get smaller numbers.
TEST(SelectPetGridItemName, IsTheSortKeyInDecimal) {
    const auto name = [](std::uint32_t level, std::uint32_t star, eSelectPetSortType sort) {
        MSG::MsgPetInfo pet;
        pet.level = level;
        pet.star = star;
        return SelectPetGridItem::NameOf(pet, sort);
    };
    using enum eSelectPetSortType;
    EXPECT_EQ(name(50, 1, eSPST_Level), "500900050");
    EXPECT_EQ(name(5, 1, eSPST_Level), "950900095");
    EXPECT_EQ(name(100, 10, eSPST_Level), "0") << "no padding";
    EXPECT_EQ(name(1, 5, eSPST_Star), "50500099");
    EXPECT_EQ(name(20, 2, eSPST_None), "800080");
    // One level over 100 makes both level parts negative: -10,000,000 - 1, with 0 from the ten
    // stars.
    EXPECT_EQ(name(101, 10, eSPST_Level), "-10000001") << "past the top level";
}

}  // namespace
}  // namespace wm
