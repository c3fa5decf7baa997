/*
 * Checks the evolution page of the pet window and the show that plays when a pet has evolved. The
 * fixture opens the functions and sends a team and one geode. Page tests then call Open and read
 * the nodes, while show tests leave the page closed and send sync records instead. A record waits
 * in the show module until CheckHandle starts it, and time has to run before the next one can
 * start.
 */
#include <algorithm>

#include "app/shows/game_show_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "items/sample_items.h"
#include "pets/growth/evolved_widgets.h"
#include "pets/growth/pet_evolution_show.h"
#include "pets/growth/pet_evolved_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pets/tables/pet_evolution_config.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

constexpr std::uint32_t kEchoGeode = 42040;

/// The evolution page over a Pebbit that evolves with a geode, and a Kilnram at the end of its chain.
class PetEvolutionGallery : public test::SandboxWindowTest {
protected:
    PetEvolutionGallery() {
        test::OpenFunctions({eFTT_PetUI, eFTT_PetEvolution});
        // The arguments are the pet's id, its species and its level: the first pet is a level 12
        // Pebbit, whose level the page shows beside the materials.
        ReceiveTeam({MakeTeamPet(1, 13, 12), MakeTeamPet(2, 2, 20)});
        // One geode is just what the evolution takes, hence the 1/1 on its slot.
        test::SyncItems({{kEchoGeode, 1}});
    }

    // Kept out of the constructor because the show tests run without the page.
    void Open() {
        PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_Evolved);
        Settle();
        RunFor(0.4F);
    }
};

TEST_F(PetEvolutionGallery, TheChainTheMaterialsAndTheStatChanges) {
    Open();
    ASSERT_TRUE(IsShown("EvolvedContainer/MaterialContainer"));
    EXPECT_TRUE(IsShown("MaterialContainer/MaterialLabel"));
    EXPECT_EQ(TextOf("ItemButton1/NumberLabel"), "1/1");
    EXPECT_EQ(TextOf("MaterialContainer/LvTitleLabel/LvLabel"), "12");
    EXPECT_TRUE(Shows("Geodrum"));
    ShotAtEveryShape("pet_evolution");

    // The preview puts the stat changes in the place of the chain, so the chain's scroll view has
    // to go as they appear.
    Tap("MaterialContainer/DataPreviewButton");
    EXPECT_TRUE(IsShown("EvolvedContainer/TopContainer/ChangeInfoContainer"));
    EXPECT_FALSE(IsShown("EvolvedContainer/TopContainer/Scroll View"));
    ShotAtEveryShape("pet_evolution_stats");

    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    RunFor(0.4F);
    EXPECT_FALSE(IsShown("EvolvedContainer/MaterialContainer"));
    EXPECT_TRUE(IsShown("EvolvedContainer/NoEvolvedContainer")) << "the end of its chain";
    // One text serves the last stage and a form that is not the next one.
    EXPECT_EQ(TextOf("EvolvedContainer/NoEvolvedContainer"), "No evolution is possible here.");
    ShotAtEveryShape("pet_evolution_last");
}

// A species that the evolution table lacks leaves the page as it was.
TEST_F(PetEvolutionGallery, ASpeciesWithoutAnEvolutionRowLeavesThePageAsItWas) {
    // The page is filled for the Pebbit first, so that there is something for the refused refresh
    // to leave alone: its materials and the first item of its chain.
    Open();
    const auto stranger = MakeRef<MSG::MsgPetInfo>();
    stranger->petObjId = 9;
    stranger->petCfgId = 3;
    stranger->level = 5;
    // The module gets the pet directly, since the team list offers just the two pets of the
    // fixture.
    PetNewUI::Instance().GetPetUIInfoModule<PetEvolvedInfoModule>()->Refresh(stranger);
    EXPECT_TRUE(IsShown("EvolvedContainer/MaterialContainer"));
    EXPECT_TRUE(Find("EvolvedContainer/TopContainer/Scroll View/Table")->Find("0"));
}

// The pet's own name is white on a background as wide as the name; an arrow keeps its background, as wide as
// the arrow.
TEST_F(PetEvolutionGallery, TheChainNamesThePetInWhiteAndSizesEachItemToWhatItShows) {
    Open();
    const Handle<Node> table = Find("EvolvedContainer/TopContainer/Scroll View/Table");
    const Handle<Node> pet = table->Find("0");
    ASSERT_TRUE(pet);
    const Handle<Label> name = pet->Get<Label>("PetLabel");
    EXPECT_TRUE(name->Text().starts_with("[FFFFFF]")) << name->Text();
    // The text begins with its colour tag, but the background follows the printed size, without
    // the tag. The cast drops the fraction: a name printed 83.6 wide expects a width of 83.
    EXPECT_EQ(pet->Get<Sprite>()->Width(), static_cast<int>(name->PrintedSize().x));
    const Handle<Node> arrow = table->Find("1");
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->Get<Sprite>()->Enabled());
    EXPECT_EQ(arrow->Get<Sprite>()->Width(), arrow->Get<Sprite>("ArrowSprite")->Width());
}

// The slots are centred on the whole list of materials, a zero id among them too.
TEST_F(PetEvolutionGallery, MaterialSlotsAreCentredOnTheListedMaterials) {
    Open();
    // A second container over the open page's own nodes, so a made-up row can be shown without an
    // entry in the evolution table.
    EvolvedMaterialContainer materials(Find("EvolvedContainer/MaterialContainer"));
    // Slots stand 160 apart around zero, so slot i of n lies at (i - (n - 1) / 2) * 160. Three
    // materials give -160, 0 and 160. A geode and a zero id count as two, which puts the geode at
    // -80 and not at 0.
    const struct {
        List<std::uint32_t> items;
        List<float> places;
    } cases[] = {
        {{kEchoGeode}, {0}},
        {{kEchoGeode, kEchoGeode, kEchoGeode}, {-160, 0, 160}},
        {{kEchoGeode, 0}, {-80}},
    };
    for (const auto& [items, places] : cases) {
        const auto row = MakeRef<PetEvolutionConfig>();
        row->EvolvedType = ePetEvolveType::ePT_UseItem;
        row->DayTime = "-1";
        row->ItemId = items;
        // The numbers run parallel to the ids, one for each, so both lists must have the same
        // length.
        row->ItemNumber = List<std::uint32_t>(static_cast<std::size_t>(items.Count()), 1);
        // One container serves all the cases in turn, so the places left by three materials must
        // be worked out anew for two.
        materials.Refresh(row);
        for (int slot = 0; slot < places.Count(); ++slot) {
            const Handle<Node> node =
                Find(Format("MaterialContainer/ItemContainer/Grid/ItemButton{0}", slot + 1));
            EXPECT_EQ(node->LocalPosition().x, places[slot]) << items.Count() << " listed, slot " << slot;
        }
        EXPECT_FALSE(Find("MaterialContainer/ItemContainer/Grid/ItemButton4")->ActiveSelf());
    }
}

// Counts the particle systems that hold a live particle at this very moment; one that is between
// bursts does not count.
int LivelySystems(const Handle<Node>& effect) {
    return static_cast<int>(std::ranges::count_if(
        effect->GetAllInChildren<ParticleSystem>(false),
        [](const Handle<ParticleSystem>& system) { return !system->Particles().empty(); }));
}

// While neither form stands on the stage, the effect alone tells the player that the show goes on.
TEST_F(PetEvolutionGallery, TheEffectKeepsPlayingWhileNoFormIsShown) {
    constexpr float kOldFormGone = 1.7F;
    constexpr float kNewFormComes = 14;
    constexpr float kStep = 0.5F;
    constexpr int kFewestStrokes = 3;
    MSG::MsgPetEvolutionSync sync;
    sync.evolutionInfo = MakeRef<MSG::MsgPetEvolutionInfo>();
    sync.evolutionInfo->fromPetCfgId = 13;
    sync.evolutionInfo->evolvedPetCfgId = 14;
    Receive(MSG_PET_EVOLUTION_SYNC, sync);
    // CheckHandle starts the waiting show, so it comes before the search for the effect, and the
    // times below count from it.
    ASSERT_TRUE(GameShowMgr::Instance().GetShowModule<PetEvolutionShowModule>()->CheckHandle());
    const Handle<Node> effect = Node::FindInScenes("SpriteEvolution");
    ASSERT_TRUE(effect);
    RunFor(kOldFormGone);
    // Samples run from 1.7 s to 13.7 s, 25 in all; a gap that opens and closes between two of them
    // goes unseen.
    for (float at = kOldFormGone; at < kNewFormComes; at += kStep) {
        EXPECT_GE(LivelySystems(effect), kFewestStrokes) << "at " << at << " s";
        RunFor(kStep);
    }
}

TEST_F(PetEvolutionGallery, ShowsSkipEmptyRecordsAndEndEvenForSpeciesTheTableLacks) {
    const Ref<PetEvolutionShowModule> shows = GameShowMgr::Instance().GetShowModule<PetEvolutionShowModule>();
    ASSERT_TRUE(shows);
    Receive(MSG_PET_EVOLUTION_SYNC, MSG::MsgPetEvolutionSync());
    EXPECT_FALSE(shows->CheckHandle()) << "a record without its evolution waits for nothing";

    MSG::MsgPetEvolutionSync unknown;
    unknown.evolutionInfo = MakeRef<MSG::MsgPetEvolutionInfo>();
    unknown.evolutionInfo->fromPetCfgId = 998;
    unknown.evolutionInfo->evolvedPetCfgId = 999;
    Receive(MSG_PET_EVOLUTION_SYNC, unknown);
    ASSERT_TRUE(shows->CheckHandle());
    EXPECT_TRUE(shows->IsHandling());
    // Longer than the 14 s after which a new form appears in a full show, so a show that is still
    // handling by then is stuck.
    RunFor(15);
    EXPECT_FALSE(shows->IsHandling()) << "the next show is not held up";
    EXPECT_FALSE(shows->CheckHandle());
    test::AllowErrors("998");
    test::AllowErrors("999");
}

TEST_F(PetEvolutionGallery, EveryEvolutionWaitsItsTurnHoweverManyArrive) {
    constexpr int kMany = 25;
    // Each show of a species that the table lacks ends at its last step, so a fast clock gets through them.
    constexpr float kFastClock = 30;
    // At thirty times the speed, 0.6 s of running covers 18 s of show, more than the 15 s that the
    // test above gives to one.
    constexpr float kOneShow = 0.6F;
    const Ref<PetEvolutionShowModule> shows = GameShowMgr::Instance().GetShowModule<PetEvolutionShowModule>();
    ASSERT_TRUE(shows);
    for (int pet = 1; pet <= kMany; ++pet) {
        MSG::MsgPetEvolutionSync sync;
        sync.evolutionInfo = MakeRef<MSG::MsgPetEvolutionInfo>();
        sync.evolutionInfo->fromPetCfgId = 998;
        sync.evolutionInfo->evolvedPetCfgId = 999;
        sync.evolutionInfo->petId = static_cast<std::uint64_t>(pet);
        Receive(MSG_PET_EVOLUTION_SYNC, sync);
    }
    Time::SetTimeScale(kFastClock);
    int played = 0;
    // The bound lets the loop reach 26: a record played twice then fails the count instead of
    // hiding behind a stop at 25, and a queue that never empties cannot hang the test.
    while (played <= kMany && shows->CheckHandle()) {
        ++played;
        RunFor(kOneShow);
    }
    // The time scale is global, so it has to be set back before another test runs.
    Time::SetTimeScale(1);
    EXPECT_EQ(played, kMany) << "none is dropped";
    test::AllowErrors("998");
    test::AllowErrors("999");
}

}  // namespace
}  // namespace wm
