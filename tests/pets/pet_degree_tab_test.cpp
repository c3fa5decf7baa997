/*
 * Plays the pet window's degree page against the sandbox: charms are worn one by one or all at
 * once, missing ones are composed, and a full set lets the degree rise. The fixtures differ in the
 * bag they start with, one short of two charms and one with all six. Tests tap through the page,
 * then compare hints, slots and the pet's worn charms with the requests on the server's wire. Some
 * cases are reached by changing the client's pet or table, or by feeding in a reply, and then
 * having the page drawn again.
 */
#include "engine/base/text.h"
#include "engine/gui/geometry.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/widget.h"
#include "items/sample_items.h"
#include "pets/growth/degree/pet_degree_compose_ui.h"
#include "pets/growth_tab_test.h"
#include "pets/tables/pet_advanced_config.h"
#include "protocol/pets/degree.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kHeartCharm = 42001;
constexpr std::uint32_t kVeilCharm = 42005;
constexpr std::uint32_t kBreezeCharm = 42006;

// Slots count from 1. Callers append a child's name, such as "/YesSprite" for a charm at hand or
// "/NoSprite" for one that is missing.
std::string Slot(int number) {
    return Format("StageContainer/MaterialContainer/NewScrollView/Grid/RwdItemWidget{0}", number);
}

/// The degree page over the first Cindlamb, with four of the six charms of its first degree and the thread
/// for the rest. A Veil Charm takes thread and a Heart Charm, which is made of thread.
class PetDegreeTabGallery : public test::GrowthTabTest {
protected:
    PetDegreeTabGallery()
        : GrowthTabTest({"openfunc 1", "openfunc 50", "additem 42001 1", "additem 42002 1", "additem 42003 1",
                         "additem 42004 1", "additem 42010 8"}) {}

    // Waits out the longest time that a tapped button stays disabled. Without it, a tap soon after
    // a refused one could fall on a dead button.
    void AwaitGuard() { RunFor(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME); }

    // Counts what reached the server, so zero after a tap means that the client itself refused.
    int DegreeUps() { return server.Wire().Count(MSG_PET_DEGREE_UP_REQ); }
};

TEST_F(PetDegreeTabGallery, CharmsAreWornOneByOneAndAllAtOnceComposedAndTheDegreeRises) {
    Open(ePetUITabType::ePUITT_Degree);
    EXPECT_EQ(TextOf("CanUpDegreeContainer/RequireLevelLabel"), "Lv.5");
    EXPECT_EQ(TextOf("CanUpDegreeContainer/GoldLabel"), "500");
    EXPECT_TRUE(IsShown(Slot(1) + "/YesSprite"));
    EXPECT_TRUE(IsShown(Slot(5) + "/NoSprite"));
    ShotAtEveryShape("pet_degree");

    // Opens the window for this one charm; the pet wears it only after the use button there.
    Tap(Slot(1));
    Settle();
    TapAndSync("PetWearDegreeItemUI/UseButton");
    EXPECT_TRUE(Shows("Cindlamb HP+"));
    EXPECT_FALSE(IsShown(Slot(1) + "/NumberLabel")) << "worn";

    TapAndSync("CanUpDegreeContainer/QuickWearButton");
    EXPECT_TRUE(Shows("Cindlamb Attack+"));
    // One charm worn by hand and three by the quick button; the fifth and sixth are not in the bag
    // yet.
    EXPECT_EQ(Shown()->degreeItemId.Count(), 4);
    // Four of six are worn, so the refusal names the first charm still missing, the one of slot 5.
    TapAndSync("CanUpDegreeContainer/ReinforceButton");
    EXPECT_TRUE(HintComes("It must wear the Veil Charm first."));
    EXPECT_EQ(DegreeUps(), 0);
    AwaitGuard();
    TapAndSync("CanUpDegreeContainer/QuickWearButton");
    EXPECT_TRUE(HintComes("You hold no charm that it can wear."));

    // The last two charms from their recipes; the Heart Charm that the second needs, from its own.
    PetDegreeComposeUI& compose = PetDegreeComposeUI::Instance();
    // The order keeps the thread in view: 8 are held and this recipe takes 3, so the remaining 5
    // must do for both the Heart Charm and the Veil Charm.
    compose.ShowUI(kBreezeCharm);
    Settle();
    EXPECT_EQ(TextOf("FragmentContainer/Item1Fragment/NumberLabel"), "8/3");
    TapAndSync("SynthesisBody/SynthesisButton");
    compose.ShowUI(kVeilCharm);
    Settle();
    // The bag began with one Heart Charm, but the pet wears it by now, so another has to be made.
    EXPECT_EQ(TextOf("FragmentContainer/Item2Fragment/NumberLabel"), "0/1");
    EXPECT_EQ(TextOf("FragmentContainer/Item3Fragment/NumberLabel"), "100") << "the gold follows";
    ShotAtEveryShape("pet_degree_compose");
    // Tapping a material that has a recipe of its own opens that recipe in the same window. The
    // close button then leads back to the Veil Charm, whose count has gone from 0/1 to 1/1.
    Tap("FragmentContainer/Item2Fragment");
    EXPECT_EQ(compose.GetCurItemId(), kHeartCharm);
    TapAndSync("SynthesisBody/SynthesisButton");
    Tap("PetDegreeComposeUI/BgContainer/CloseButton");
    EXPECT_EQ(TextOf("FragmentContainer/Item2Fragment/NumberLabel"), "1/1");
    TapAndSync("SynthesisBody/SynthesisButton");
    compose.SetVisible(false);
    Settle();
    AwaitGuard();
    TapAndSync("CanUpDegreeContainer/QuickWearButton");
    EXPECT_EQ(Shown()->degreeItemId.Count(), 6);
    AwaitGuard();
    TapAndSync("CanUpDegreeContainer/ReinforceButton");
    // Counts the whole test: the early refusal added nothing, so this is the first and only
    // request.
    EXPECT_EQ(DegreeUps(), 1);
    EXPECT_EQ(Shown()->degree, 1U);
    EXPECT_TRUE(HintComes("Cindlamb has risen a degree!")) << "its charms counted in full before";
    ShotAtEveryShape("pet_degree_risen");
}

/// The same pet with all six charms of its first degree in the bag, one for each stat.
class PetDegreeFullSetGallery : public test::GrowthTabTest {
protected:
    PetDegreeFullSetGallery()
        : GrowthTabTest({"openfunc 1", "openfunc 50", "additem 42001 1", "additem 42002 1", "additem 42003 1",
                         "additem 42004 1", "additem 42005 1", "additem 42006 1"}) {}

    /// The plates of the hints in sight that lie over either button of the tab.
    std::string HintsOverButtons() {
        // Gathers entries such as "Cindlamb HP+" over a button's path; an empty result means that
        // both buttons are clear.
        std::string found;
        for (const Handle<Sprite>& plate :
             HintsUI::Instance().GetSceneNode()->GetAllInChildren<Sprite>(false)) {
            // A hint has other sprites besides its plate, and one that has faded below the
            // faintest visible alpha no longer covers anything.
            if (plate->GetNode()->Name() != "BgSprite" || plate->FinalAlpha() < Widget::kFaintestAlpha) {
                continue;
            }
            for (const char* button : kButtons) {
                if (Overlap(plate->WorldRect(), Get<Widget>(button)->WorldRect())) {
                    // The text sits beside the plate, not under it, hence the way through the
                    // parent.
                    const auto hint = plate->GetNode()->Parent()->Find("HintsLabel")->Get<Label>();
                    const std::string overlap = Format("\"{0}\" over {1}; ", hint->PlainText(), button);
                    if (!Contains(found, overlap)) {
                        found += overlap;
                    }
                }
            }
        }
        return found;
    }

    /// Watches the hints from their first to the last one's rest.
    std::string HintsOverButtonsUntil(std::string_view lastHint) {
        std::string found;
        // The condition doubles as the sampler: each time it is asked, it notes the overlaps of
        // that moment, so a hint that merely passes over a button is caught too. It ends once the
        // last hint is in sight, and fails if that never comes.
        EXPECT_TRUE(RunUntil([&] {
            const std::string now = HintsOverButtons();
            found += Contains(found, now) ? "" : now;
            return static_cast<bool>(Shows(lastHint));
        }));
        // The last hint is still moving when it is first seen; this gives it time to reach its
        // place for one final sample.
        RunFor(0.32F);
        const std::string now = HintsOverButtons();
        return Contains(found, now) ? found : found + now;
    }

    static constexpr std::array kButtons{"CanUpDegreeContainer/QuickWearButton",
                                         "CanUpDegreeContainer/ReinforceButton"};
};

// A wear-all that raises every stat stacks six hints, a row each.
TEST_F(PetDegreeFullSetGallery, TheHintsOfAWearAllLeaveTheTabsButtonsClear) {
    Open(ePetUITabType::ePUITT_Degree);
    TapAndSync("CanUpDegreeContainer/QuickWearButton");
    MSG::MsgPetDegreeQuickWearItemRes reply;
    reply.petPosInfo = PetMgr::MakePosInfo(ePetContainerType::ePCT_TeamContainer, 1);
    // The six charms just worn become the content of a reply that can be fed in again, which
    // repeats the hints without another pet or bag.
    reply.itemId = Shown()->degreeItemId;
    ASSERT_EQ(reply.itemId.Count(), 6);
    bool isFirst = true;  // its hints come from the tap itself
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        // exchange returns the old value and stores false. The first shape therefore uses the
        // hints of the real tap, and each later one waits three seconds for the old hints to go
        // and then gets the reply anew. The screen is set before that, so the hints are laid out
        // for the new shape.
        if (!std::exchange(isFirst, false)) {
            RunFor(3);
            Receive(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, reply);
        }
        EXPECT_EQ(HintsOverButtonsUntil("Cindlamb Speed+"), "") << shape.name;
        Shot(Format("pet_degree_wear_all_{0}", shape.name));
    }
}

// The opening draws the hidden pages, and the step after it draws them again only if something came since.
TEST_F(PetDegreeTabGallery, AHiddenPageShowsTheCharmsThatCameAsTheWindowOpened) {
    Open(ePetUITabType::ePUITT_BaseInfo);
    Tap("TabContainer/TabButton2");
    EXPECT_TRUE(IsShown(Slot(4) + "/YesSprite"));
    EXPECT_TRUE(IsShown(Slot(5) + "/NoSprite"));
    Tap("PetNewUI/BackContainer/BackButton");
    Settle();

    PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
    // No step may run between the opening and this sync. The charm has to arrive after the hidden
    // pages were drawn but before the next step, or the case would not be tested.
    test::SyncItems({{kVeilCharm, 1}});
    Settle();
    Tap("TabContainer/TabButton2");
    EXPECT_TRUE(IsShown(Slot(5) + "/YesSprite"));
}

TEST_F(PetDegreeTabGallery, TheTopDegreeShowsThePetOnBothSidesAndNoCharms) {
    Open(ePetUITabType::ePUITT_Degree);
    // Set on the client's pet alone; selecting its slot again makes the page read it.
    Shown()->degree = PetAdvancedConfig::MAX_ADVANCED_LEVEL();
    SelectSlot(1);
    EXPECT_TRUE(IsShown("StageContainer/MaxDegreeContainer"));
    EXPECT_FALSE(IsShown("StageContainer/MaterialContainer"));
    EXPECT_FALSE(IsShown("StageContainer/CanUpDegreeContainer"));
    // There is no further degree to preview, so both sides show the same name, and the stats below
    // run from a value to itself.
    EXPECT_EQ(TextOf("TopContainer/PetButton1/Name"), TextOf("TopContainer/PetButton2/Name"));
    Tap("StageContainer/TopContainer/NumButton");
    EXPECT_EQ(TextOf("StageContainer/NumBgContainer/AttrContainer/AttrTitleLabel1/FromLabel"),
              TextOf("StageContainer/NumBgContainer/AttrContainer/AttrTitleLabel1/ToLabel"));
    ShotAtEveryShape("pet_degree_top");
}

TEST_F(PetDegreeTabGallery, ADegreeUpReplyForAPetOfDegreeZeroShowsNothing) {
    Open(ePetUITabType::ePUITT_Degree);
    MSG::MsgPetDegreeUpRes reply;
    reply.petPosInfo = PetMgr::MakePosInfo(ePetContainerType::ePCT_TeamContainer, 1);
    // The reply comes without any change to the pet, which is still at degree zero, so there is no
    // rise to announce.
    Receive(MSG_PET_DEGREE_UP_RES, reply);
    Settle();
    EXPECT_FALSE(Shows("has risen a degree"));
}

TEST_F(PetDegreeTabGallery, SlotsPastTheDegreesCharmsShowNothing) {
    Open(ePetUITabType::ePUITT_Degree);
    // Shows that the sixth slot was in use, so its absence below comes from the shortened list.
    ASSERT_TRUE(IsShown(Slot(6)));
    const auto degree = PetAdvancedConfigTool::GetBySpecies(Shown()->petCfgId, 0);
    // Cuts the table's row for degree zero from six charms to two; the page follows when the slot
    // is selected again.
    degree->ItemId.resize(2);
    SelectSlot(1);
    EXPECT_TRUE(IsShown(Slot(2)));
    for (int slot = 3; slot <= 6; ++slot) {
        EXPECT_FALSE(IsShown(Slot(slot))) << slot;
    }
}

TEST_F(PetDegreeTabGallery, AComposeWindowWalksBackThroughTheRecipesItOpened) {
    Open(ePetUITabType::ePUITT_Degree);
    // Puts the one Heart Charm on the pet, so that the Veil Charm's recipe lacks it.
    TapAndSync("CanUpDegreeContainer/QuickWearButton");
    Gm("setcurrency 1 0");
    PetDegreeComposeUI& compose = PetDegreeComposeUI::Instance();
    compose.ShowUI(kVeilCharm);
    Settle();
    // Both the charm and the gold are short here, and the material is the one named. The Heart
    // Charm's own recipe has its thread, so there the gold is what fails.
    TapAndSync("SynthesisBody/SynthesisButton");
    EXPECT_TRUE(HintComes("You need more Heart Charm."));
    Tap("FragmentContainer/Item2Fragment");
    ASSERT_EQ(compose.GetCurItemId(), kHeartCharm);
    TapAndSync("SynthesisBody/SynthesisButton");
    EXPECT_TRUE(HintComes("You don't have enough gold."));
    EXPECT_EQ(server.Wire().Count(MSG_PET_DEGREE_COMPOSITE_REQ), 0);
    Tap("PetDegreeComposeUI/BgContainer/CloseButton");
    EXPECT_EQ(compose.GetCurItemId(), kVeilCharm) << "one recipe back";

    // The gold now stands where the longer recipe had its Heart Charm, and leads nowhere.
    compose.ShowUI(kBreezeCharm);
    Tap("FragmentContainer/Item2Fragment");
    EXPECT_EQ(compose.GetCurItemId(), kBreezeCharm);
    Tap("PetDegreeComposeUI/BgContainer/CloseButton");
    Settle();
    EXPECT_FALSE(compose.IsVisible()) << "a recipe shown afresh has no way back";
}

}  // namespace
}  // namespace wm
