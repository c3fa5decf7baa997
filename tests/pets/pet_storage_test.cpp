/*
 * Fills a sandbox player's team and storage, opens the storage panel in the pet window and checks
 * what its list, cells and info box show. Most tests compare three things: the records PetMgr
 * holds, the panel's ordered dictionary of slots to records, and the grid cells, which are fewer
 * than a long list needs and are reused as it scrolls. Records are often changed in place, without
 * an event, to see whether a reopen notices. A few smaller tests need no server and check cell
 * names, row limits and the sort chooser alone.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "app/values/value_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/sprite.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "pets/storage/pet_computer_sort_contaier.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"
#include "support/harness.h"
#include "ui/framework/multi_row_wrap_content.h"
#include "world/map/world_map_ui.h"

namespace wm {
namespace {

using enum ePetContainerType;
using enum ePetUITabType;

// The capacity before any slots are bought; labels show it after the slash, as in "8/60".
constexpr std::uint32_t kStartingCapacity = 60;

/// The pet window with its storage open, against the sandbox. The team is full: a Cindlamb and five Pebbits;
/// the storage holds Glimmels of levels 5 to 9 and three Brookles of level 20.
class PetStorage : public test::SandboxWindowTest {
protected:
    // The order of the commands matters. The five Pebbits fill the team first, so the Glimmels and
    // Brookles after them go to storage, and the Glimmels take the lowest slots.
    PetStorage() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "openfunc 4");
            sandbox::RunGmCommand(session, "addpet 13 30 5");
            // Stored from the lowest level up, the reverse of the order the panel lists them in,
            // so a list that was never sorted would be noticed.
            for (int level = 5; level <= 9; ++level) {
                sandbox::RunGmCommand(session, Format("addpet 16 {0}", level));
            }
            sandbox::RunGmCommand(session, "addpet 7 20 3");
        });
    }

    // Two steps: the storage is a panel inside the pet window, so the window has to be open before
    // its button can be tapped.
    void Open() {
        window.ShowUIByTabType(ePUITT_BaseInfo);
        Settle();
        Tap("PetNewUI/ComputerPanel/ComputerButton");
        Settle();
    }

    /// The storage cell that shows the n-th pet of the list, from 0.
    Ref<PetComputerGridItem> Cell(int entry) const {
        // Cells are reused while scrolling, so a cell's key says nothing about its place in the
        // list. The entry is turned into a pet id and the cells are searched for it. The result is
        // null if no visible cell shows that pet.
        const auto& pets = Storage().GetPetDict();
        const std::uint64_t petId = pets.Values()[entry]->petObjId;
        for (std::uint32_t key = 0; key < PetComputerContainer::kCellCount; ++key) {
            const Ref<PetComputerGridItem> cell = Storage().GetGridItem(key);
            if (cell->IsVisible() && cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petObjId == petId) {
                return cell;
            }
        }
        return nullptr;
    }

    // The entry must have a cell at the moment, as the result of Cell is used unchecked. Settling
    // with the server lets a request caused by the tap be answered.
    void TapCell(int entry) {
        Tap(Cell(entry)->GetSceneNode());
        Settle(server);
    }

    PetComputerContainer& Storage() const { return *window.GetComputerContainer(); }

    void Close() {
        Tap("ComputerPanel/PetContainer/BgSprite/BgSprite/BlurButton");
        Settle();
    }

    // Goes through the real buttons, so the panel takes the same path as for a player who closes
    // and opens it.
    void Reopen() {
        Close();
        Tap("PetNewUI/ComputerPanel/ComputerButton");
        Settle();
    }

    // The number before the slash counts the pets listed, so it falls when a filter is set.
    std::string Capacity() const {
        return TextOf("ComputerPanel/PetContainer/CapacityTitleLabel/NumberLabel");
    }

    PetMgr& pets = PetMgr::Instance();
    PetNewUI& window = PetNewUI::Instance();
};

TEST_F(PetStorage, ListsTheStoredPetsAndSortsThem) {
    Open();
    ASSERT_TRUE(Storage().IsVisible());
    EXPECT_TRUE(IsShown("ComputerPanel/PetContainer/BgSprite/BgSprite"));
    EXPECT_EQ(Capacity(), Format("8/{0}", kStartingCapacity));
    // Reads the order from the dictionary and not from the cells, so it covers entries that have
    // no cell too.
    const auto levels = [this] {
        List<std::uint32_t> shown;
        for (const Ref<MSG::MsgPetInfo>& pet : Storage().GetPetDict().Values()) {
            shown.push_back(pet->level);
        }
        return shown;
    };
    EXPECT_EQ(levels(), (List<std::uint32_t>{20, 20, 20, 9, 8, 7, 6, 5})) << "highest level first";
    EXPECT_TRUE(Cell(0)->IsEnabled());
    ShotAtEveryShape("pet_storage");

    // One tap reverses the direction and keeps the level as the key.
    Tap("ComputerPanel/PetContainer/SortButton");
    Settle();
    EXPECT_EQ(levels(), (List<std::uint32_t>{5, 6, 7, 8, 9, 20, 20, 20}));
    EXPECT_TRUE(Cell(0)->GetSceneNode()->ActiveSelf());
}

// A re-open keeps its list only while it would list the same records in the same order.
TEST_F(PetStorage, AReopenListsTheRecordsOfTheStorageAsItStands) {
    Open();
    // The reference is kept so that later checks compare the record itself and not merely equal
    // values.
    const Ref<MSG::MsgPetInfo> lowest = Storage().GetPetDict().Values().back();
    Reopen();
    EXPECT_EQ(Storage().GetPetDict().Values().back(), lowest) << "nothing changed";

    // No event goes with this change. A reopen that compared only the records, not their keys,
    // would leave this pet last.
    lowest->level = 30;
    Reopen();
    EXPECT_EQ(Storage().GetPetDict().Values().front(), lowest) << "a key changed in place sorts again";
    EXPECT_EQ(Cell(0)->GetMsgPetInfo(), lowest);

    // The panel is closed while the lock is synced, so it is the reopen that has to bring the new
    // record in.
    Close();
    const std::uint32_t slot = Storage().GetPetDict().Keys().back();
    // A lock leaves the sort key alone, so the order stays the same and only the identity of the
    // record tells that the list is out of date.
    pets.LockPet(ePCT_BagContainer, slot);
    Settle(server);
    const Ref<MSG::MsgPetInfo> synced = pets.GetPetInfo(ePCT_BagContainer, slot);
    ASSERT_TRUE(synced->isLock);
    Tap("PetNewUI/ComputerPanel/ComputerButton");
    Settle();
    EXPECT_EQ(Storage().GetPetDict().Get(slot), synced) << "the record of the sync, in the same order";
    // Each listed record must be the very one PetMgr holds, not an older copy with the same
    // contents.
    for (const auto& [stored, pet] : Storage().GetPetDict()) {
        EXPECT_EQ(pet, pets.GetPetInfo(ePCT_BagContainer, stored)) << stored;
    }
}

/// What a cell's nodes show: which are on, with their pictures and texts. A sparkle's frame is left out: it
/// moves on by itself.
List<std::string> LookOf(const PetComputerGridItem& cell) {
    List<std::string> look;
    // The lambda calls itself for the children, which is why it is held in a std::function.
    // Parents come before their children, so two looks of one cell can be compared line by line.
    const std::function<void(const Node&)> describe = [&](const Node& node) {
        std::string line = node.Name() + (node.ActiveSelf() ? " on" : " off");
        if (const Handle<Sprite> sprite = node.Get<Sprite>()) {
            // The atlas goes in by address, so sprites of the same name from two atlases still
            // count as different.
            line += Format(" {0}/{1}", reinterpret_cast<std::uintptr_t>(sprite->GetAtlas().Get()),
                           sprite->SpriteName());
        }
        if (const Handle<Label> label = node.Get<Label>()) {
            line += " " + label->Text();
        }
        look.push_back(line);
        for (const Handle<Node>& child : node.Children()) {
            describe(*child);
        }
    };
    describe(*cell.GetSceneNode());
    return look;
}

// A cell bound again to the pet it showed may keep its icon, so each change made while the panel was closed
// must show as a fresh fill of the cell shows it.
TEST_F(PetStorage, AReopenedCellShowsEachChangeOfItsPetAsAFreshFillWould) {
    // Looks the pet up when called, so each change acts on the list as the previous reopen left
    // it.
    const auto pet = [this](int entry) { return Storage().GetPetDict().Values()[entry]; };
    const std::uint32_t otherSpecies = 13;
    // Makes sure the species exists in the tables, as the change to it below would otherwise test
    // a pet without a config.
    ASSERT_TRUE(PetConfigMgr::Instance().GetConfig(otherSpecies));
    // The changes add up, as none is undone: the last cells compared carry a raised level, a star,
    // a lock and the rest all at once.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"level", [&] { ++pet(3)->level; }},
        {"star", [&] { pet(4)->star = 3; }},
        {"degree", [&] { pet(5)->degree = 2; }},
        {"species", [&] { pet(6)->petCfgId = otherSpecies; }},
        {"egg", [&] { pet(7)->isEgg = true; }},
        {"shiny", [&] { pet(0)->isShiny = true; }},
        {"lock", [&] { pet(1)->isLock = true; }},
        {"picking dims",
         [this] {
             Storage().ShowByReinforce(5);
             Settle();
             // Leaves the picking mode again, so the following reopen must show no trace of the
             // dimmed cells.
             Storage().SetVisible(true, false);
         }},
        {"mark", [this] { TapCell(2); }},
    };
    Open();
    for (const auto& [change, make] : changes) {
        // The panel is still open from the round before while the change is made; the close and
        // open inside Reopen follow it.
        make();
        Reopen();
        for (std::uint32_t key = 0; key < PetComputerContainer::kCellCount; ++key) {
            const Ref<PetComputerGridItem> cell = Storage().GetGridItem(key);
            const Ref<MSG::MsgPetInfo> shown = cell->GetMsgPetInfo();
            if (!cell->IsVisible() || !shown) {
                continue;
            }
            // The dictionary maps slots to records, so the slot is found by looking for the record
            // the cell shows.
            std::uint32_t slot = 0;
            for (const auto& [stored, listed] : Storage().GetPetDict()) {
                slot = listed == shown ? stored : slot;
            }
            const List<std::string> kept = LookOf(*cell);
            // Clearing first means Refresh can't reuse anything, which makes its result the
            // standard that the kept look is held against.
            cell->Clear();
            cell->Refresh(slot, shown, ePetUIComputerSortType::ePUICST_Level);
            EXPECT_EQ(kept, LookOf(*cell)) << change << ", cell " << key;
        }
    }
}

// The panel keeps each stored pet's pass through the filter while its species and the filter stay.
TEST_F(PetStorage, TheListFollowsTheFilterAndASpeciesChangedInPlace) {
    const Ref<PetConfig> brookle = PetConfigMgr::Instance().GetConfig(7);
    const Ref<PetConfig> glimmel = PetConfigMgr::Instance().GetConfig(16);
    // Finds a type that Brookles have and Glimmels lack, so that filtering by it separates the
    // two. Zero stands for none found, which the assertion rules out.
    int brookleOnly = 0;
    for (const ePetAttributeType type : brookle->Type) {
        brookleOnly = glimmel->Type.Contains(type) ? brookleOnly : static_cast<int>(type);
    }
    ASSERT_NE(brookleOnly, 0);
    Open();
    Tap("ComputerPanel/PetContainer/ClassifyLabel/SortButton");
    Settle();
    Tap("PetAttrClassifyUI/TopContainer/SelectButton");
    // The buttons are numbered by the value of the type, so the number found above picks the right
    // one.
    Tap(Format("PetAttrClassifyUI/CenterContainer/SelectButton{0}", brookleOnly));
    Tap("PetAttrClassifyUI/BlackMasking/NextButton");
    Settle();
    EXPECT_EQ(Capacity(), Format("3/{0}", kStartingCapacity)) << "the Brookles";

    // The Glimmels were stored first, so the first key belongs to one of them; the assertion below
    // confirms it.
    const std::uint32_t slot = pets.GetBagAllPetInfo().Keys().front();
    const Ref<MSG::MsgPetInfo> evolved = pets.GetBagAllPetInfo().Get(slot);
    ASSERT_EQ(evolved->petCfgId, 16U);
    // A result remembered for this pet under its old species would keep it out of the list from
    // here on.
    evolved->petCfgId = 7;
    // Sorting builds the list again without closing the panel, so the filter is still set: three
    // Brookles and the changed pet make four.
    Tap("ComputerPanel/PetContainer/SortButton");
    Settle();
    EXPECT_EQ(Capacity(), Format("4/{0}", kStartingCapacity));
    EXPECT_TRUE(Storage().GetPetDict().Get(slot)) << "a Brookle now";

    Reopen();
    EXPECT_EQ(Capacity(), Format("8/{0}", kStartingCapacity)) << "a reopen allows every type again";
}

TEST_F(PetStorage, ReopeningScrollsTheListBackToItsRestingPlace) {
    Open();
    const Handle<Node> view = Find("ComputerPanel/PetContainer/PetScrollView");
    // Scrolled down by a drag's worth.
    view->Get<ScrollView>()->ScrollTo(view->LocalPosition() + Vec3{0, 200, 0},
                                      view->Get<Panel>()->ClipOffset() - Vec2{0, 200});
    Tap("ComputerPanel/PetContainer/BgSprite/BgSprite/BlurButton");
    Settle();
    Tap("PetNewUI/ComputerPanel/ComputerButton");
    Settle();
    // The scroll moved the view up by 200 and its clip down by as much. Both have to return, as
    // resetting one alone would show the wrong part of the list.
    EXPECT_NEAR(glm::length(view->LocalPosition() - Vec3{-37, 51, 0}), 0, 0.01F);
    EXPECT_NEAR(glm::length(view->Get<Panel>()->ClipOffset()), 0, 0.01F);
}

TEST_F(PetStorage, AReopenAfterAScrollShowsTheCellsOfTheFirstOpen) {
    Gm("addpet 16 10 40");
    Open();
    // The eight pets of the fixture and forty more, enough for the list to run past its cells.
    ASSERT_EQ(Storage().GetPetDict().Count(), 48);
    // Notes each cell's position, whether it is shown, and its pet's id, or 0 for a cell without a
    // pet. Together they reveal a cell left on a later row.
    const auto cells = [this] {
        List<std::tuple<Vec3, bool, std::uint64_t>> shown;
        for (std::uint32_t key = 0; key < PetComputerContainer::kCellCount; ++key) {
            const Ref<PetComputerGridItem> cell = Storage().GetGridItem(key);
            const Handle<Node> node = cell->GetSceneNode();
            shown.push_back({node->LocalPosition(), node->ActiveInHierarchy(),
                             cell->GetMsgPetInfo() ? cell->GetMsgPetInfo()->petObjId : 0});
        }
        return shown;
    };
    const auto first = cells();
    const Handle<Node> view = Find("ComputerPanel/PetContainer/PetScrollView");
    // Far enough down that the cells have wrapped onto later rows.
    view->Get<ScrollView>()->ScrollTo(view->LocalPosition() + Vec3{0, 600, 0},
                                      view->Get<Panel>()->ClipOffset() - Vec2{0, 600});
    Settle();
    // Proves that the scroll really moved the cells, since otherwise the comparison after the
    // reopen would hold without testing anything.
    ASSERT_NE(cells(), first);
    Reopen();
    EXPECT_EQ(cells(), first);
}

TEST_F(PetStorage, ASelectedStoredPetShowsInTheBoxAndStaysFreshAfterASync) {
    Open();
    TapCell(0);
    ASSERT_EQ(window.GetPetContainerType(), ePCT_BagContainer);
    EXPECT_TRUE(Cell(0)->IsCheck());
    EXPECT_EQ(TextOf("CommonPetInfoContainer/TopContainer/NameLabel"), "Brookle");
    EXPECT_EQ(TextOf("CommonPetInfoContainer/TopContainer/LvLabel/NumberLabel"), "20");
    EXPECT_TRUE(IsShown("CommonPetInfoContainer/DownContainer/ReleaseButton"));
    ShotAtEveryShape("pet_storage_selected");

    Tap("CommonPetInfoContainer/TopContainer/LockButton");
    // The lock goes to the server and comes back as a new record, so the window must swap the one
    // it holds for it.
    Settle(server);
    EXPECT_TRUE(window.GetCurrenctPetInfo()->isLock) << "the window holds the record of the sync";
    EXPECT_FALSE(Cell(0)->IsCheck()) << "a storage change takes every mark off";
    // A locked pet can't be released, so the button goes as the lock sprite appears.
    EXPECT_FALSE(IsShown("CommonPetInfoContainer/DownContainer/ReleaseButton"));
    EXPECT_TRUE(IsShown("CommonPetInfoContainer/TopContainer/LockButton/LockSprite"));

    TapCell(0);
    ASSERT_TRUE(Cell(0)->IsCheck());
    // A second tap on a marked cell takes the mark off, but the window goes on showing the stored
    // pet.
    TapCell(0);
    EXPECT_FALSE(Cell(0)->IsCheck());
    EXPECT_EQ(window.GetPetContainerType(), ePCT_BagContainer) << "unmarking keeps the selection";

    Tap("ComputerPanel/PetContainer/BgSprite/BgSprite/BlurButton");
    Settle();
    EXPECT_FALSE(Storage().IsVisible());
    EXPECT_EQ(window.GetPetContainerType(), ePCT_TeamContainer)
        << "closing gives the selection back to the team";
}

TEST_F(PetStorage, TheReleaseQuestionNamesThePetInItsQualityColour) {
    Open();
    TapCell(0);
    Tap("DownContainer/ReleaseButton");
    Settle();
    // The name is built by the same helper with its flag set, so the text compared includes
    // whatever it adds for the quality colour.
    const std::string question = Format("Release {0}? It will return to the wild.",
                                        PetTool::GetPetName(window.GetCurrenctPetInfo(), true));
    // Searches the labels of the whole message box for the exact text, so the test doesn't depend
    // on which label holds it.
    const auto texts = Find("MessageBoxUI")->GetAllInChildren<Label>(false);
    EXPECT_TRUE(texts.Any([&](const Handle<Label>& label) { return label->Text() == question; })) << question;
}

TEST_F(PetStorage, MovesAreRefusedWithTheirHints) {
    Open();
    TapCell(0);
    Tap("DownContainer/GetOutButton");
    Settle();
    EXPECT_TRUE(Shows("Your team is full."));

    // Currency 2 is diamonds. The question is still asked with none left; the refusal comes only
    // after Yes is tapped.
    Gm("setcurrency 2 0");
    Tap("ComputerPanel/PetContainer/AddButton");
    Settle();
    EXPECT_TRUE(Shows("Spend 50 diamonds for 30 more storage slots?"));
    Tap("MessageBoxUI/YesButton");
    Settle(server);
    EXPECT_TRUE(Shows("You don't have enough diamonds."));
    // The capacity must not have moved, which shows that the refused purchase had no effect.
    EXPECT_EQ(ValueMgr::Instance().GetValueNumber(eValueType::eVT_PetBagCapacity), kStartingCapacity);
}

TEST(PetStorageCells, NamesSpellTheSortKeyAsGuidesFindThem) {
    using enum ePetUIComputerSortType;
    const auto pet = [](std::uint32_t level, std::uint32_t star) {
        MSG::MsgPetInfo info;
        info.level = level;
        info.star = star;
        return info;
    };
    EXPECT_EQ(PetComputerGridItem::NameOf(pet(20, 1), ePUICST_Level, true), "1800900080");
    // The flag adds exactly 1000000000. Without it the number is not padded, so the star example
    // shrinks from 1070700095 to 70700095, two digits fewer.
    EXPECT_EQ(PetComputerGridItem::NameOf(pet(20, 1), ePUICST_Level, false), "800900080");
    EXPECT_EQ(PetComputerGridItem::NameOf(pet(5, 3), ePUICST_Star, true), "1070700095");
    EXPECT_EQ(PetComputerGridItem::NameOf(pet(5, 3), ePUICST_Star, false), "70700095");
}

TEST(PetStorageCells, AFullLastRowLeavesOneEmptyRowBelow) {
    MultiRowWrapContent content;
    content.RowNum = 5;
    // Rows count downwards from 0, five pets in each, so the lowest index is minus the number of
    // full rows: 7 pets give -1 and 10 give -2. With no pets it is still -1.
    for (const auto [pets, lowest] :
         {std::pair(0, -1), std::pair(5, -1), std::pair(7, -1), std::pair(10, -2), std::pair(11, -2)}) {
        content.SetPetListRows(pets);
        EXPECT_EQ(content.minIndex, lowest) << pets << " pets";
        EXPECT_EQ(content.maxIndex, 0);
    }
}

using StorageSortChooser = test::GuiTest;

TEST_F(StorageSortChooser, OnlyANewKeyReachesTheOwnerAndEveryChoiceCloses) {
    const Handle<Node> node = Build(R"(<Node>
        <Button name="SortButton1" size="100 100" at="-200 0"/>
        <Button name="SortButton2" size="100 100" at="0 0"/>
        <Button name="SortButton3" size="100 100" at="200 0"/>
    </Node>)");
    List<ePetUIComputerSortType> chosen;
    // The callback records each key the owner is told about, so a repeated choice would show up as
    // an extra entry.
    PetComputerSortContaier chooser(node, [&](ePetUIComputerSortType type) { chosen.push_back(type); });
    // The first tap picks the level key that is already set, the second changes to stars and the
    // third repeats it, so the owner hears of one change.
    for (const char* button : {"SortButton2", "SortButton3", "SortButton3"}) {
        // Each choice closes the chooser, so it has to be shown again before the next tap.
        chooser.SetVisible(true);
        Tap(node->Find(button));
        EXPECT_FALSE(node->ActiveSelf()) << button;
    }
    EXPECT_EQ(chosen, List<ePetUIComputerSortType>{ePetUIComputerSortType::ePUICST_Star})
        << "the level key is the starting one";
    EXPECT_EQ(chooser.GetSortType(), ePetUIComputerSortType::ePUICST_Star);
}

TEST_F(PetStorage, PickingAMaterialDimsOtherStarsOnlyInTheCellsAsTheyStand) {
    Open();
    // Asks for pets of two stars. The stored ones have one, so their cells are dimmed.
    Storage().ShowByReinforce(2);
    Settle();
    EXPECT_FALSE(Cell(0)->IsEnabled()) << "every stored pet has one star";
    EXPECT_FALSE(IsShown("ComputerPanel/PetContainer/CommonPetInfoContainer"));
    EXPECT_FALSE(IsShown("ComputerPanel/PetContainer/BgSprite/BgSprite"));
    EXPECT_TRUE(IsShown("ComputerPanel/PetContainer/PetTeamContainer")) << "its team column stays";
    EXPECT_EQ(Find("PetNewUI/ComputerPanel")->LocalPosition(), Vec3(-322, -5, 0)) << "the parent moves";
    EXPECT_FALSE(Get<Button>("ComputerPanel/ComputerButton")->IsInteractable());
    // The dimming is applied once to the cells as they stand and is not remembered, so binding
    // them again enables them.
    Storage().Refresh(false);
    EXPECT_TRUE(Cell(0)->IsEnabled()) << "a cell bound later is enabled by its own refresh";
    TapCell(0);
    EXPECT_EQ(window.GetPetContainerType(), ePCT_TeamContainer) << "a pick leaves the window's selection";
    // Hiding and showing the panel ends the picking mode and puts back the parent's position and
    // the computer button.
    Storage().SetVisible(false, false);
    Storage().SetVisible(true, false);
    EXPECT_TRUE(Cell(0)->IsEnabled());
    EXPECT_EQ(Find("PetNewUI/ComputerPanel")->LocalPosition(), Vec3(460, 20, 0));
    EXPECT_TRUE(Get<Button>("ComputerPanel/ComputerButton")->IsInteractable());
}

TEST_F(PetStorage, TheBackStackReopensAndATeamSyncLeavesTheStoredPet) {
    Open();
    TapCell(0);
    // Kept as an id and not as a record, because a sync may replace the record while the pet stays
    // the same.
    const std::uint64_t shown = window.GetCurrenctPetInfo()->petObjId;
    WorldMapUI::Instance().ShowUI();
    Settle();
    ASSERT_FALSE(window.IsVisible()) << "a full-screen window over it";
    // Closing the map brings the pet window back by itself; the test doesn't open it again.
    WorldMapUI::Instance().SetVisible(false);
    Settle();
    ASSERT_TRUE(window.IsVisible());
    // The team sync after the open animation moves a stored selection to the last team slot.
    EXPECT_EQ(window.GetPetContainerType(), ePCT_TeamContainer);
    EXPECT_NE(window.GetCurrenctPetInfo()->petObjId, shown);
    EXPECT_TRUE(IsShown("PetContainer/PetInfoContainer"));
}

TEST_F(PetStorage, TheBoxKeepsItsPetForAnEmptyPlaceAndFollowsALockAtTheSameSlotNumber) {
    Open();
    TapCell(0);
    // No pet is stored in slot 999. The box must keep the pet it has and not blank its parts.
    Storage().RefrePetInfoContainer(ePCT_BagContainer, 999);
    EXPECT_TRUE(IsShown("CommonPetInfoContainer/TopContainer"));
    EXPECT_TRUE(IsShown("CommonPetInfoContainer/MiddleContainer"));
    EXPECT_EQ(TextOf("CommonPetInfoContainer/TopContainer/NameLabel"), "Brookle");
    EXPECT_TRUE(IsShown("CommonPetInfoContainer/DownContainer/ReleaseButton"));

    // A lock event names a slot; the box reads the record at the event's container. The Glimmels were
    // stored first, so their slot numbers are also those of team pets.
    TapCell(7);
    const std::uint32_t slot = window.GetCurrentPetIndex();
    ASSERT_FALSE(window.GetCurrenctPetInfo()->isLock);
    // The same number in the other container names a different pet. Only that one is locked, so a
    // lock shown in the box must have been read from the team.
    const Ref<MSG::MsgPetInfo> teamPet = pets.GetPetInfo(ePCT_TeamContainer, slot);
    ASSERT_TRUE(teamPet) << "the team is full, so every low slot number has a team pet";
    teamPet->isLock = true;
    // The event is raised by hand, with no server involved, so the container and the slot it
    // carries are exactly the ones under test.
    pets.OnPetLockStateAction(ePCT_TeamContainer, slot);
    EXPECT_TRUE(IsShown("CommonPetInfoContainer/TopContainer/LockButton/LockSprite"));
    EXPECT_FALSE(IsShown("CommonPetInfoContainer/DownContainer/ReleaseButton"));
}

}  // namespace
}  // namespace wm
