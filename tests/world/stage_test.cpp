/*
 * Drives StageMgr through its switches and checks the order of its events, which scenes are left
 * standing and what is released from memory. The fixture replaces scene loading with one-node
 * scenes named after what was asked for, so a test can tell by FindInScenes what is loaded. Events
 * are written into one string, which Finish hands over once the switch has ended. Past the login a
 * switch also waits for the preloads, which EnterVillage completes first. StageMgr is a singleton,
 * reached through a reference in the fixture.
 */
#include <functional>
#include <utility>

#include "config/config_init_mgr.h"
#include "engine/gui/atlas.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_manager.h"
#include "support/game/preloads.h"
#include "support/game/tables.h"
#include "support/harness.h"
#include "ui/ui_init_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eGameStage;

class Stages : public test::GuiTest {
protected:
    Stages() {
        // The root must outlast scene switches, or the interface would be destroyed with the first
        // scene that is replaced.
        UIRoot::Create("UI Root")->GetNode()->KeepAcrossScenes();
        SceneManager::SetSceneFinder([](const std::string& name) {
            // "Lost" stands for a scene that cannot be loaded; any other name gives a scene that
            // holds one node of that name.
            return name == "Lost" ? nullptr : ParsePrefab(Format("<Scene><Node name='{0}'/></Scene>", name));
        });
        test::LoadSampleTables({"scene/scene"});
        Record(stages.OnStartSwitchGameStageAction, "start");
        Record(stages.OnSwitchGameStagePreSuccessAction, "pre");
        Record(stages.OnSwitchGameStageSuccessAction, "success");
    }

    void Record(Event<eGameStage, eGameStage>& event, const char* name) {
        event.Add(&lifetime, [this, name](eGameStage to, eGameStage from) {
            // Writes the target before the origin, with a space at the end: a switch from 0 to 1
            // adds "start 1<0 ". The expected strings in the tests depend on that space.
            events += Format("{0} {1}<{2} ", name, static_cast<int>(to), static_cast<int>(from));
        });
    }

    std::string Finish() {
        EXPECT_TRUE(RunUntil([this] { return !stages.IsInSwitchStage(); }));
        // Empties the string as it returns it, so the next check sees only the events of the
        // switches since this one.
        return std::exchange(events, {});
    }

    void EnterVillage() {
        test::FinishPreloads();
        stages.SwitchScene(SceneConfigMgr::Instance().GetConfigByName("Village"));
        // The result is dropped on purpose, so tests that enter the village first do not find its
        // events in their own strings.
        Finish();
    }

    StageMgr& stages = StageMgr::Instance();
    // Declared before lifetime and therefore destroyed after it, so the listeners tied to lifetime
    // are gone before the string they write to.
    std::string events;
    // The stages outlive the test, which must not hear of them once it has gone.
    Tracked lifetime;
};

TEST_F(Stages, OnlyTheLoginDoesNotWaitForThePreloads) {
    stages.SwitchStage(eGS_Fight);
    // Asked for from stage 0, a fight starts nothing and sends no event. The login that follows
    // still reports 0 as its origin.
    EXPECT_EQ(Finish(), "");
    stages.SwitchStage(eGS_Login);
    EXPECT_EQ(Finish(), "start 1<0 pre 1<0 success 1<0 ");

    stages.SwitchStage(eGS_SelectRole);
    RunFor(2);
    // While the switch waits, the old stage remains the current one, but walking is already
    // barred. None of the three events has been sent, as the string below begins with "start".
    EXPECT_TRUE(stages.IsInGameStage(eGS_Login) && !stages.IsCanWalk());
    test::FinishPreloads();
    EXPECT_EQ(Finish(), "start 5<1 pre 5<1 success 5<1 ");
    EXPECT_FALSE(Node::FindInScenes("Login"));
}

TEST_F(Stages, ABattleLiesOverTheWorldUntilTheNextSwitch) {
    EnterVillage();
    const Handle<Node> village = Node::FindInScenes("Village");
    stages.SwitchStage(eGS_Fight, "Battle1");
    Finish();
    EXPECT_TRUE(village && Node::FindInScenes("Battle1"));

    stages.SwitchScene(SceneConfigMgr::Instance().GetConfigByName("Meadow"));
    EXPECT_EQ(Finish(), "start 2<3 pre 2<3 success 2<3 ");
    // Leaving the battle uncovers the world that lay under it. Although Meadow was asked for, the
    // village stays and no Meadow node is loaded; the switch to the login then clears both the
    // world and the battle.
    EXPECT_TRUE(village && !Node::FindInScenes("Battle1") && !Node::FindInScenes("Meadow"));

    stages.SwitchStage(eGS_Fight, "Battle1");
    Finish();
    stages.SwitchStage(eGS_Login);
    Finish();
    EXPECT_TRUE(!village && !Node::FindInScenes("Battle1") && Node::FindInScenes("Login"));
}

// The whole list's flag is not enough: the switch also counts the windows that the background has loaded.
TEST_F(Stages, ASwitchPastTheLoginWaitsForThirteenPreloadedWindows) {
    UIInitMgr& windows = UIInitMgr::Instance();
    windows.SetInitUIAllLoaded();
    ConfigInitMgr::Instance().SetBackThreadLoadedFinished();
    // Stops at 12, one short of what the switch needs. Everything else is reported as loaded, so
    // the single call further down is what lets the switch go on.
    while (windows.GetLoadedBackThreadCfgNumber() < 12) {
        windows.AddBackThreadLoadNumber();
    }
    stages.SwitchScene(SceneConfigMgr::Instance().GetConfigByName("Village"));
    RunFor(2);
    EXPECT_TRUE(stages.IsInSwitchStage() && !Node::FindInScenes("Village"));
    windows.AddBackThreadLoadNumber();
    EXPECT_EQ(Finish(), "start 2<0 pre 2<0 success 2<0 ");
}

// Into a battle the cache is kept, for the way back; any other switch lets go of what nothing holds.
TEST_F(Stages, ASwitchOtherThanIntoABattleReleasesWhatNothingHolds) {
    EnterVillage();
    const auto bundle = MakeRef<AssetBundle>("model/cart", AssetBundle::Files{{"cart.xml", "<Node/>"}});
    // A weak reference, so the test itself does not keep the prefab alive. The bundle lives to the
    // end of the test and still does not count as a holder.
    const Weak<Prefab> cart = bundle->Load<Prefab>("cart");
    stages.SwitchStage(eGS_Fight, "Battle1");
    Finish();
    EXPECT_TRUE(cart.Lock());

    stages.SwitchScene(SceneConfigMgr::Instance().GetConfigByName("Meadow"));
    Finish();
    EXPECT_FALSE(cart.Lock());
}

// A scene that replaces the world's gives back the driver's copy of a picture that the latest one did not
// show; into a battle over the world, and back, it stays for the world's next picture.
TEST_F(Stages, OnlyASceneThatReplacesTheWorldsGivesBackWhatWasNotShown) {
    EnterVillage();
    const auto atlas = MakeRef<Atlas>(Texture::FromImage(Image::Filled(64, 64, {1, 0, 0})));
    atlas->Add("red", {.width = 64, .height = 64});
    const Handle<Node> closed = Build(R"(<Sprite size="64 64"/>)");
    closed->Get<Sprite>()->SetAtlas(atlas);
    closed->Get<Sprite>()->SetSpriteName("red");
    // The sprite has to be drawn once for its texture to reach the driver, so the bytes are read
    // only after this capture.
    static_cast<void>(Capture());
    const std::size_t shown = Texture::DriverBytes();
    closed->SetActive(false);
    // The second capture makes the latest picture one without the sprite. The test still holds the
    // atlas, so only the driver's copy can go, not the texture object.
    Step();
    static_cast<void>(Capture());

    const std::pair<const char*, std::function<void()>> switches[] = {
        {"into a battle", [this] { stages.SwitchStage(eGS_Fight, "Battle1"); }},
        {"back from it",
         [this] { stages.SwitchScene(SceneConfigMgr::Instance().GetConfigByName("Meadow")); }},
    };
    for (const auto& [name, begin] : switches) {
        begin();
        Finish();
        EXPECT_EQ(Texture::DriverBytes(), shown) << name;
    }
    // This switch starts from the world and not from a battle, so it replaces the scene, and the
    // unseen texture's bytes must drop below the earlier figure.
    stages.SwitchScene(SceneConfigMgr::Instance().GetConfigByName("Village"));
    Finish();
    EXPECT_LT(Texture::DriverBytes(), shown);
}

TEST_F(Stages, ASceneThatCannotBeLoadedIsNoSuccess) {
    EnterVillage();
    stages.OnSwitchGameStageFailedAction.Add(nullptr,
                                             [this](eGameStage, const std::string& name) { events += name; });
    stages.SwitchStage(eGS_Fight, "Lost");
    // The start is announced, but neither "pre" nor "success" follows; the failure event brings
    // the scene's name instead. The stage falls back to the main scene with no switch under way,
    // so the next battle can be entered as usual.
    EXPECT_EQ(Finish(), "start 3<2 Lost");
    EXPECT_TRUE(stages.IsMainSceneAndNoInSwitching());
    test::ExpectError("Lost");

    stages.SwitchStage(eGS_Fight, "Battle1");
    Finish();
    EXPECT_TRUE(Node::FindInScenes("Battle1"));
}

}  // namespace
}  // namespace wm
