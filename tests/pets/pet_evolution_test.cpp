#include <algorithm>

#include "app/shows/game_show_mgr.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "items/sample_items.h"
#include "pets/growth/pet_evolution_show.h"
#include "pets/info/pet_new_ui.h"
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
        ReceiveTeam({MakeTeamPet(1, 13, 12), MakeTeamPet(2, 2, 20)});
        test::SyncItems({{kEchoGeode, 1}});
    }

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
    ASSERT_TRUE(GameShowMgr::Instance().GetShowModule<PetEvolutionShowModule>()->CheckHandle());
    const Handle<Node> effect = Node::FindInScenes("SpriteEvolution");
    ASSERT_TRUE(effect);
    RunFor(kOldFormGone);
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
    RunFor(15);
    EXPECT_FALSE(shows->IsHandling()) << "the next show is not held up";
    EXPECT_FALSE(shows->CheckHandle());
    test::AllowErrors("998");
    test::AllowErrors("999");
}

}  // namespace
}  // namespace wm
