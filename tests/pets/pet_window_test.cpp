/*
 * Checks the pet window twice over: against a team that the test itself sends, and against the
 * sandbox server, which answers requests to lock, rename and move pets. The first fixture opens a
 * few functions and sends three pets; tests open more functions before the window when they need
 * further pages. Selections come from taps on the team's slots or from direct calls, and the
 * results are read from labels, node visibility and the window's own state. The second fixture
 * builds on the first, so its tests use the same helpers and add a round trip to the server.
 */
#include "pets/info/pet_new_ui.h"

#include <algorithm>
#include <optional>

#include "battle/team/team_pet_container.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "hotupdate/il_app.h"
#include "items/rewards/tips/item_press_ui.h"
#include "net/net_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/info/pet_new_base_info_module.h"
#include "pets/items/pet_wear_item_ui.h"
#include "pets/pet_container_pos.h"
#include "pets/pet_mgr.h"
#include "pets/species/pet_info_ui.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/popup_attr_ui.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/icons/hud_icon.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum ePetContainerType;
using enum ePetUITabType;
using enum eFunctionTokenType;

constexpr std::uint32_t kRibbon = 300001;
constexpr std::uint32_t kSunberry = 500001;
constexpr std::uint32_t kHatchingEgg = 1;

/// The window over a team that the test sends: a plain pet, one of two types with items, and an egg.
class PetWindowGallery : public test::SandboxWindowTest {
protected:
    // The three arguments of MakeTeamPet are slot, species and level: slot 2 is species 13 at
    // level 34, which the tests read back as the label "34". Only four functions are opened, so
    // tabs 2 to 6 stay hidden until a test opens more.
    PetWindowGallery() {
        test::OpenFunctions({eFTT_PetUI, eFTT_PetDex, eFTT_PetAttrValue, eFTT_WearItem});
        const auto lead = MakeTeamPet(1, 7, 12);
        const auto pebbit = MakeTeamPet(2, 13, 34);
        pebbit->isShiny = true;
        pebbit->friendShip = 180;
        pebbit->carryItemId = kRibbon;
        pebbit->berryItemId = kSunberry;
        pebbit->star = 3;
        pebbit->petName = "Cobble";
        const auto egg = MakeTeamPet(3, 16, 1);
        egg->isEgg = true;
        egg->hatchPetEggSeconds = kHatchingEgg;
        ReceiveTeam({lead, pebbit, egg});
    }

    void Open() {
        PetNewUI::Instance().ShowUIByTabType(ePUITT_BaseInfo);
        Settle();
        RunFor(0.4F);
    }

    // Slots count from 1, as the team's positions do. The short run after the tap lets the window
    // take up the selection before anything is read.
    void SelectSlot(int slot) {
        Tap(Format("PetTeamContainer/ScrollView/Grid/PetButton{0}", slot));
        RunFor(0.4F);
    }
};

TEST_F(PetWindowGallery, ThePetsOfTheTeamAndTheirDetails) {
    Open();
    EXPECT_EQ(TextOf("PetMainContainer/LvLabel/NumberLabel"), "12");
    EXPECT_TRUE(IsShown("PetContainer/PetInfoContainer"));
    SelectSlot(2);
    EXPECT_EQ(TextOf("PetMainContainer/LvLabel/NumberLabel"), "34");
    EXPECT_TRUE(IsShown("PetNewUI/PetDexButton")) << "a selection keeps the dex button while the dex is open";
    EXPECT_TRUE(IsShown("PetMainContainer/CarryItemButton/RwdItemWidget"));
    EXPECT_FALSE(IsShown("PetMainContainer/CarryItemButton/NewSprite"));
    // The point is taken once, before the press, so that the finger goes up exactly where it went
    // down, whatever opens in between.
    const Vec2 heldItem = TouchPoint("PetMainContainer/CarryItemButton");
    TouchDown(heldItem);
    RunFor(0.8F);
    EXPECT_TRUE(ItemPressUI::Instance().IsVisible()) << "a long press tells what the pet holds";
    TouchUp(heldItem);
    RunFor(0.1F);
    EXPECT_FALSE(ItemPressUI::Instance().IsVisible());
    // The release must not count as a tap as well, or the window for choosing an item would open
    // over the pet.
    EXPECT_FALSE(PetWearItemUI::Instance().IsVisible()) << "a long press is not a tap";
    EXPECT_TRUE(IsShown("AttrContainer/AttrSprite2")) << "a stone and swarm species";
    EXPECT_TRUE(IsShown("HeartContainer/Heart3Sprite"));
    EXPECT_FALSE(IsShown("HeartContainer/Heart4Sprite"));
    EXPECT_EQ(TextOf("FSContainer/FriendshipLabel"), "180/255");
    EXPECT_EQ(TextOf("StateButton/CharacterLabel"), "Shiny");
    Shot("pet_window");

    Tap("ValueContainer/Container/InfoButton");
    EXPECT_TRUE(IsShown("PetInfoContainer/AttrMoreInfoContainer"));
    Shot("pet_window_stats");
    Tap("AttrMoreInfoContainer/BlurButton");
    // The panel is closed again before the next button is tried, so each step starts from the
    // plain window.
    EXPECT_FALSE(IsShown("PetInfoContainer/AttrMoreInfoContainer"));

    Tap("AbilityContainer/InfoButton");
    EXPECT_FALSE(IsShown("PetInfoContainer/AbilityMoreInfoContainer"))
        << "the ability's window is the library's";

    Tap("CharacterButton/InfoButton");
    EXPECT_TRUE(IsShown("PetMainContainer/CharactersticInfoContainer"));
    Shot("pet_window_nature");
    Tap("CharactersticInfoContainer/BlurButton");

    Tap("PetMainContainer/NameLabel/NewButton");
    Settle();
    Shot("pet_window_rename");
    Tap("NameContainer/CancelButton");
}

TEST_F(PetWindowGallery, TheSpeciesButtonOpensItsInfoAndTheFormButtonAsksTheScripts) {
    Open();
    SelectSlot(2);
    Tap("SpeciesButton/InfoButton");
    Settle();
    ASSERT_TRUE(PetInfoUI::Instance().IsVisible());
    // The expected text is the name of species 13 from the config, not the pet's own name
    // "Cobble", since the window describes the species.
    EXPECT_EQ(TextOf("PetBaseInfoContainer/TopContainer/NameLabel"),
              PetConfigMgr::Instance().GetConfig(13)->Name);
    // The info window is closed first so that the next tap goes to the pet window's own button.
    PetInfoUI::Instance().SetVisible(false);
    Settle();

    Tap("StateButton/InfoButton");
    Settle();
    EXPECT_FALSE(HintsUI::Instance().IsVisible()) << "the research window is the script library's";
}

// The ability, matchup and research buttons call the script library's windows, and open nothing of their own.
TEST_F(PetWindowGallery, TheAbilityMatchupAndResearchButtonsOnlyCallTheScriptLibrary) {
    Open();
    for (const char* button :
         {"AbilityContainer/InfoButton", "AttrContainer/InfoButton", "StateButton/InfoButton"}) {
        Tap(button);
        Settle();
    }
    EXPECT_FALSE(IsShown("PetInfoContainer/AbilityMoreInfoContainer"));
    EXPECT_FALSE(PopupAttrUI::Instance().IsVisible()) << "no chart in the library";
    EXPECT_FALSE(HintsUI::Instance().IsVisible());

    // Until here the library has no chart, so the same button opened nothing. The script now
    // supplies one whose Show opens the dex window for species 1, and that window's being visible
    // proves that the tap reached the script. The library has to be started before the tap.
    ASSERT_TRUE(ILApp::Instance().Start(R"(
        local Chart = singleton("Hot.AttributeRestraintUI")
        function Chart:Show() PetDexInfoUI.Instance():ShowUI(PetConfig.GetConfig(1), false) end
    )"));
    Tap("AttrContainer/InfoButton");
    Settle();
    EXPECT_TRUE(PetDexInfoUI::Instance().IsVisible()) << "the library's chart";
}

// A selection refreshes or clears the pages and leaves their visibility to the tabs.
TEST_F(PetWindowGallery, AnEggShowsItsCountdownAndClearsThePage) {
    Open();
    SelectSlot(3);
    EXPECT_TRUE(PetNewUI::Instance().IsCurrentSelectPetEgg());
    EXPECT_TRUE(IsShown("PetContainer/PetInfoContainer")) << "the shown page stays, cleared";
    // The egg has no hit points to show, so the label is reset to a bare "0" instead of the
    // "current/maximum" form that a hatched pet gets below.
    EXPECT_EQ(TextOf("HpWidget/HpProgressBar/NumberLabel"), "0");
    EXPECT_TRUE(IsShown("PetMainContainer/PetEggTimeContainer"));
    const std::string countdown = TextOf("PetEggTimeContainer/NewSprite/TimeLabel");
    EXPECT_FALSE(countdown.empty());
    Shot("pet_window_egg");

    // Going back to a hatched pet must fill in everything that the egg cleared.
    SelectSlot(1);
    EXPECT_TRUE(PetNewUI::Instance().GetPetUIInfoModule<PetNewBaseInfoModule>()->IsVisible());
    EXPECT_EQ(TextOf("HpWidget/HpProgressBar/NumberLabel"), "52/52");
    EXPECT_EQ(TextOf("PetMainContainer/LvLabel/NumberLabel"), "12");
}

TEST_F(PetWindowGallery, PagesThatAreNotBuiltStayHidden) {
    Open();
    // Tab 1 is left out because the base page is open to everyone here; the other five depend on
    // functions that the fixture does not open.
    for (int tab = 2; tab <= 6; ++tab) {
        EXPECT_FALSE(IsShown(Format("TabContainer/TabButton{0}", tab))) << tab;
    }
    EXPECT_FALSE(IsShown("PetNewUI/EvolvedButton"));
    EXPECT_FALSE(IsShown("PetNewUI/ReinforceButton"));
    EXPECT_TRUE(PetNewUI::Instance().GetPetUIInfoModule<PetNewBaseInfoModule>());
    // A tab type that has no page hides the page shown before, gives no hint and leaves the main
    // container in place.
    PetNewUI::Instance().ShowUIByTabType(ePUITT_Skill);
    Settle();
    EXPECT_FALSE(HintsUI::Instance().IsVisible()) << "a kind without a page is no refusal";
    EXPECT_FALSE(IsShown("PetContainer/PetInfoContainer"));
    EXPECT_TRUE(IsShown("PetNewUI/PetMainContainer"));
}

// A long-time player has every page: each tab, the dex and the storage button stay clear of one another.
TEST_F(PetWindowGallery, WithEveryPageOpenEachTabAndButtonCanBeTouched) {
    // The list leaves out eFTT_PetDex, yet the dex button is expected to be touchable: these
    // functions add to those that the fixture opened.
    test::OpenFunctions({eFTT_PetDegree, eFTT_PetReinforce, eFTT_Train, eFTT_Intimacy, eFTT_Rune,
                         eFTT_PetEvolution, eFTT_Computer});
    Open();
    // CanTap asks for more than IsShown: a button that is visible but covered by another control
    // would fail here.
    for (const char* control : {"PetNewUI/PetDexButton", "ComputerPanel/ComputerButton",
                                "PetNewUI/EvolvedButton", "PetNewUI/ReinforceButton"}) {
        EXPECT_TRUE(CanTap(control)) << control;
    }
    for (int tab = 1; tab <= 6; ++tab) {
        EXPECT_TRUE(CanTap(Format("TabContainer/TabButton{0}", tab))) << tab;
    }
    EXPECT_FALSE(test::Target("PetNewUI/TabContainer/TabButton7").Find()) << "six tabs";
    ShotAtEveryShape("pet_window_every_page");
}

// A tab shows its name in the selected face; the evolution and merge pages open by their own buttons and
// leave every tab unmarked.
TEST_F(PetWindowGallery, EachTabOrPageButtonShowsItsPageAndMarksItsTabAlone) {
    test::OpenFunctions(
        {eFTT_PetDegree, eFTT_PetReinforce, eFTT_Train, eFTT_Intimacy, eFTT_Rune, eFTT_PetEvolution});
    Open();
    // The order matters. The two pages without a tab follow tab 6, so its mark has to be cleared,
    // and tab 1 comes last because the window opens on it: by then its page has been left and must
    // really be shown again.
    const struct {
        const char* button;
        const char* page;
        int marked;  // the tab button's number, 0 for none
    } cases[] = {
        {"TabContainer/TabButton2", "PetContainer/StageContainer", 2},
        {"TabContainer/TabButton3", "PetContainer/StarContainer", 3},
        {"TabContainer/TabButton4", "PetContainer/TrainContainer", 4},
        {"TabContainer/TabButton5", "PetContainer/IntimacyContainer", 5},
        {"TabContainer/TabButton6", "PetContainer/RuneContainer", 6},
        {"PetNewUI/EvolvedButton", "PetContainer/EvolvedContainer", 0},
        {"PetNewUI/ReinforceButton", "PetContainer/ReinforceContainer", 0},
        {"TabContainer/TabButton1", "PetContainer/PetInfoContainer", 1},
    };
    for (const auto& [button, page, marked] : cases) {
        SCOPED_TRACE(button);
        Tap(button);
        Settle();
        EXPECT_TRUE(IsShown(page));
        // With marked at 3, tab 3 alone shows NameLabel and SelectedSprite, and the other five
        // show NameNoSelectedLabel. With marked at 0 no tab number matches, so all six must wear
        // the unselected face.
        for (int tab = 1; tab <= 6; ++tab) {
            const std::string path = Format("TabContainer/TabButton{0}/", tab);
            EXPECT_EQ(IsShown(path + "NameLabel"), tab == marked) << tab;
            EXPECT_EQ(IsShown(path + "NameNoSelectedLabel"), tab != marked) << tab;
            EXPECT_EQ(IsShown(path + "SelectedSprite"), tab == marked) << tab;
        }
        if (marked == 0) {
            Shot(Format("pet_window_page_{0}", Find(page)->Name()));
        }
    }
}

// Flipping between pages leaves the page's title where it was.
TEST_F(PetWindowGallery, EveryPagesTitleStandsAtOneHeight) {
    test::OpenFunctions({eFTT_PetDegree, eFTT_PetReinforce, eFTT_Train, eFTT_Intimacy, eFTT_Rune});
    Open();
    // The third column holds message keys, not texts; each is looked up before the labels are
    // searched, so the test does not depend on the wording.
    const struct {
        const char* button;
        const char* page;
        const char* title;
    } pages[] = {
        {"TabContainer/TabButton2", "PetContainer/StageContainer", "PetDegreeInfoModule_Title"},
        {"TabContainer/TabButton3", "PetContainer/StarContainer", "PetStarInfoModule_Title"},
        {"TabContainer/TabButton4", "PetContainer/TrainContainer", "PetTrainInfoModule_Title"},
        {"TabContainer/TabButton5", "PetContainer/IntimacyContainer", "PetIntimacyInfoModule_Title"},
        {"TabContainer/TabButton6", "PetContainer/RuneContainer", "PetRuneInfoModule_Title"},
        {"PetNewUI/ReinforceButton", "PetContainer/ReinforceContainer", "PetReinforceInfoModule_Title"},
    };
    // Empty until the first page has been measured. value_or then stores that page's own height,
    // and later rounds keep it, so every later title is compared with the first page's and not
    // with its neighbour's.
    std::optional<float> firstHeight;
    for (const auto& [button, page, title] : pages) {
        SCOPED_TRACE(page);
        Tap(button);
        Settle();
        const std::string text = MsgCfgTool::GetMessage(title);
        const List<Handle<Label>> labels = Find(page)->GetAllInChildren<Label>(false);
        // The title is found by its text among the page's visible labels, so the test needs no
        // path to it and the pages may nest it differently.
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](const Handle<Label>& label) {
            return label->IsVisible() && label->PlainText() == text;
        });
        // This has to be an ASSERT, because the next line dereferences the iterator, which is not
        // allowed at the end of the list.
        ASSERT_NE(shown, labels.end()) << text;
        const float height = (*shown)->WorldRect().Center().y;
        firstHeight = firstHeight.value_or(height);
        EXPECT_FLOAT_EQ(height, *firstHeight) << "as the degree page's";
    }
}

// A page that is not shown draws the pet selected meanwhile once it opens, each time it is hidden again.
TEST_F(PetWindowGallery, AHiddenPageShowsThePetSelectedMeanwhileOnceItOpens) {
    test::OpenFunctions({eFTT_PetDegree, eFTT_PetReinforce});
    Open();
    // Each round goes back to tab 1 before it selects, so both other pages are hidden when the pet
    // changes. The second round repeats this with pages that were already drawn once and so hold
    // the values of the pet in slot 2.
    for (const int slot : {2, 1}) {
        SCOPED_TRACE(slot);
        Tap("TabContainer/TabButton1");
        SelectSlot(slot);
        const Ref<MSG::MsgPetInfo> pet = PetNewUI::Instance().GetCurrenctPetInfo();
        Tap("TabContainer/TabButton2");
        Settle();
        EXPECT_EQ(TextOf("StageContainer/NumBgContainer/AttrContainer/AttrTitleLabel1/FromLabel"),
                  std::to_string(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet)));
        Tap("PetNewUI/ReinforceButton");
        Settle();
        const std::string stars = "ReinforceContainer/StarContainer/FromStarContainer/StarSprite";
        // Slot 2 has 3 stars, so sprite 1 must be shown and sprite 4 hidden. For a pet without
        // stars both checks look at sprite 1, which must then be hidden.
        EXPECT_EQ(IsShown(stars + "1"), pet->star > 0);
        EXPECT_FALSE(IsShown(stars + std::to_string(pet->star + 1)));
    }
}

// The opening selects its pet and then shows the middle, which builds the model again in the same frame. An
// egg clears the model, so the pet selected after it is built again, also the one shown before the egg.
TEST_F(PetWindowGallery, TheModelIsThatOfThePetSelectedLastInAFrame) {
    // Finds the models by the resource names of the species and returns those active in the scene.
    // It looks for species 7 and 13 only, in that order, so an empty result means that neither
    // hatched pet is standing there; the egg's species 16 is not looked for.
    const auto shownModels = [] {
        std::vector<int> shown;
        for (const int species : {7, 13}) {
            const std::string& name = PetConfigMgr::Instance().GetConfig(species)->ResourceName;
            if (const Handle<Node> model = test::Target(name).Find(); model && model->ActiveInHierarchy()) {
                shown.push_back(species);
            }
        }
        return shown;
    };
    Open();
    const struct {
        std::vector<std::uint32_t> slots;
        std::vector<int> species;
    } kFrames[] = {{{2, 1}, {7}}, {{1, 2}, {13}}, {{1, 1}, {7}}, {{3}, {}}, {{1}, {7}}};
    // All selections of one entry are made without running a frame between them, and Settle comes
    // after the last. With slots {2, 1} the window turns away from slot 1 and back at once, and
    // must end with species 7 alone.
    for (const auto& frame : kFrames) {
        for (const std::uint32_t slot : frame.slots) {
            PetNewUI::Instance().SelectPetInfo(ePCT_TeamContainer, slot);
        }
        Settle();
        EXPECT_EQ(shownModels(), frame.species) << "slots " << frame.slots.front() << ", ...";
    }
    // Closing and opening again has to bring back both the model and the texture that it is drawn
    // into.
    Tap("BackContainer/BackButton");
    Settle();
    Open();
    EXPECT_EQ(shownModels(), std::vector<int>{7});
    EXPECT_TRUE(Get<TextureWidget>("PetMainContainer/PetTexture")->GetTexture());
}

/// The window against the sandbox, which answers the requests. The team is a Cindlamb and two Glimmels.
class PetWindow : public PetWindowGallery {
protected:
    // The base constructor runs first and sends its own team. Entering the world comes after it,
    // so the tests see the sandbox's pets, and requests about them find the same pets on the
    // server.
    PetWindow() {
        EnterWorld([](sandbox::Session& session) { sandbox::RunGmCommand(session, "addpet 16 12 2"); });
    }

    // One round lets the server handle what the client sent and the client take in the answer. The
    // second round carries through whatever the first one set off on either side. Run this after
    // each request, before reading PetMgr or the window.
    void Sync() {
        test::Settle(server);
        Settle();
        test::Settle(server);
        Settle();
    }

    PetMgr& pets = PetMgr::Instance();
    PetNewUI& window = PetNewUI::Instance();
};

TEST_F(PetWindow, OpensFromTheHudLocksAndFollowsTheSelection) {
    HudIcons::OpenPets();
    Settle();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_EQ(window.GetCurrentPetIndex(), 1U);

    SelectSlot(3);
    ASSERT_EQ(window.GetCurrentPetIndex(), 3U);
    EXPECT_FALSE(IsShown("NewLockButton/CheckMark"));
    Tap("PetMainContainer/NewLockButton");
    Sync();
    // Read from PetMgr as well as from the window: the first shows that the server's answer
    // arrived, the second that the window drew it without losing its selection.
    EXPECT_TRUE(pets.GetTeamPetInfo(3)->isLock);
    EXPECT_TRUE(IsShown("NewLockButton/CheckMark"));
    EXPECT_EQ(window.GetCurrentPetIndex(), 3U);

    // Slot 3 is the selected one and the last, so after the move the team ends at slot 2, which
    // takes over the selection.
    pets.MovePetToBag(3);
    Sync();
    EXPECT_EQ(window.GetCurrentPetIndex(), 2U) << "the pet that left gives way to the last team slot";
    EXPECT_EQ(window.GetPetContainerType(), ePCT_TeamContainer);

    Tap("BackContainer/BackButton");
    Settle();
    EXPECT_FALSE(window.IsVisible());
    // Closing also drops the selection's container, so nothing stays selected behind a hidden
    // window.
    EXPECT_EQ(window.GetPetContainerType(), ePCT_NoneContainer);
}

// Each refusal keeps the editor open with its hint; a name that passes is sent as typed and closes it.
TEST_F(PetWindow, TheRenameEditorChecksTheNameInItsOrder) {
    HudIcons::OpenPets();
    Settle();
    const std::string accented = "\u00e9";  // two bytes
    // The limit counts bytes: 32 pass and 33 do not. The second name has 16 + 1 + 15 = 32
    // characters but 33 bytes and is refused; the last has 31 characters and exactly 32 bytes and
    // is sent. Three spaces are not an empty name and pass untrimmed.
    const struct {
        std::string name;
        const char* hint;  // none when sent
    } cases[] = {
        {"", "PetMainInfoContainer_NameEmpty"},
        {std::string(16, 'a') + accented + std::string(15, 'b'), "PetMainInfoContainer_NameToLong"},
        {std::string(33, 'd'), "PetMainInfoContainer_NameToLong"},
        {"   ", nullptr},
        {std::string(30, 'c') + accented, nullptr},
    };
    for (const auto& [name, hint] : cases) {
        SCOPED_TRACE(name);
        Tap("PetMainContainer/NameLabel/NewButton");
        Type("NameContainer/NameInput", name);
        Tap("NameContainer/CertainButton");
        Sync();
        EXPECT_EQ(IsShown("PetMainContainer/NameContainer"), hint != nullptr);
        if (hint) {
            EXPECT_TRUE(Shows(MsgCfgTool::GetMessage(hint)));
            // A refused editor is still open, so it is cancelled to let the next round begin from
            // the closed state, as it does after a name that was sent.
            Tap("NameContainer/CancelButton");
        } else {
            EXPECT_EQ(pets.GetTeamPetInfo(1)->petName, name) << "sent as typed";
        }
    }
}

// Inside a gym the rune and merge pages are refused with their hints, and the page shown stays.
TEST_F(PetWindow, AGymRefusesTheRuneAndMergePagesAndKeepsThePageShown) {
    test::OpenFunctions({eFTT_Rune, eFTT_PetReinforce});
    HudIcons::OpenPets();
    Settle();
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    ASSERT_TRUE(scene);
    // The region is changed on the config object that WalkMgr hands out, and the old value is kept
    // to be put back at the end. The loop uses EXPECT throughout, since a failed ASSERT would
    // leave the test before that happens.
    const eRegionLogicType region = std::exchange(scene->RegionType, eRegionLogicType::eRLT_Gym);
    for (const auto& [button, hint] : {std::pair{"TabContainer/TabButton6", "PetUI_InGym_NoUseRune"},
                                       std::pair{"PetNewUI/ReinforceButton", "PetUI_InGym_NoMergePet"}}) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows(MsgCfgTool::GetMessage(hint))); }, 12));
        // The refusal must come before any switch: the base page is still shown and its tab still
        // marked.
        EXPECT_TRUE(IsShown("PetContainer/PetInfoContainer"));
        EXPECT_TRUE(IsShown("TabContainer/TabButton1/NameLabel"));
    }
    scene->RegionType = region;
}

TEST_F(PetWindow, ATeamSyncMovesAStoredSelectionToTheLastTeamSlot) {
    HudIcons::OpenPets();
    Settle();
    // The id is noted before the move, because slot 3 no longer leads to the pet afterwards. It is
    // the key by which the pet's place in the bag is found.
    const std::uint64_t stored = pets.GetTeamPetInfo(3)->petObjId;
    pets.MovePetToBag(3);
    Sync();
    const Ref<PetContainerPos> pos = pets.GetPetContainerPosByPetId(stored);
    ASSERT_TRUE(pos && pos->ePCT == ePCT_BagContainer);
    window.SelectPetInfo(ePCT_BagContainer, pos->index);
    ASSERT_EQ(window.GetPetContainerType(), ePCT_BagContainer);

    // Locking the pet in slot 1 serves to make the server send a team sync; the lock flag below
    // proves that it came. Two pets are left in the team, so the selection lands on slot 2.
    pets.LockPet(ePCT_TeamContainer, 1);
    Sync();
    ASSERT_TRUE(pets.GetTeamPetInfo(1)->isLock) << "the team sync came";
    EXPECT_EQ(window.GetPetContainerType(), ePCT_TeamContainer) << "a stored pet is not in the team";
    EXPECT_EQ(window.GetCurrentPetIndex(), 2U);
}

}  // namespace
}  // namespace wm
