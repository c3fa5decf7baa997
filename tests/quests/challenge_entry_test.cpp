/*
 * Checks the challenge entry window: where its doors stand, which are locked, and where a tap
 * leads. The doors come from the ChallengeEntryConfigMgr table, and the set of open functions
 * decides their locks. Tests sync the functions first, then show the window, and later syncs have
 * to reach it while it is open.
 */
#include "engine/io/files.h"
#include "hotupdate/il_app.h"
#include "quests/functions/challenge_enter_ui.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

constexpr char kEntryColumns[] = "ID|FunctionType|SpriteName|AtlasName";

class ChallengeEntry : public test::WindowTest {
protected:
    // Reports the given functions as open; `isChange` marks the sync as a change during play
    // rather than a first statement of the set.
    void Sync(std::initializer_list<eFunctionTokenType> open, bool isChange = false) {
        test::OpenFunctions(open, isChange);
        Settle();
    }

    // A door's node is named by the number of its function, so the row with FunctionType 33 is
    // found at NewScrollView/33.
    static Handle<Node> Entry(eFunctionTokenType function) {
        return ChallengeEnterUI::Instance().GetSceneNode()->Find(
            Format("NewScrollView/{0}", static_cast<int>(function)));
    }

    static bool IsLocked(eFunctionTokenType function) {
        return Entry(function)->Find("BlackSprite")->ActiveSelf();
    }

    // Looks the window up by name, so the test needs no header of the windows that the doors lead
    // to.
    static bool IsWindowShown(const std::string& name) { return UIMgr::Instance().GetUI(name)->IsVisible(); }

    // The library's own module, without the rest of the sample library.
    static void StartRouting() {
        ILApp::Instance().Start(Files::Read(WM_SOURCE_DIR "/content/scripts/world/fix_manager.lua"));
    }
};

using ChallengeEntryGallery = ChallengeEntry;

TEST_F(ChallengeEntry, TheDoorsZigzagInTableOrderAndALockLiftsWhenItsFunctionOpens) {
    // The ids run from 1 to 5 but the function numbers don't rise with them, so the places below
    // show that the doors follow the rows and not the functions.
    test::FillTable<ChallengeEntryConfigMgr>(
        kEntryColumns, {"1|33|Challenge_Trainers|LeagueAtlas", "2|17|Challenge_Arena|LeagueAtlas",
                        "3|18|Challenge_League|LeagueAtlas", "4|16|Challenge_Hunting|LeagueAtlas",
                        "5|35|Challenge_Tower|LeagueAtlas"});
    Sync({eFTT_FightNpc});
    Show<ChallengeEnterUI>();
    const auto& entries = ChallengeEnterUI::Instance().Entries();
    ASSERT_EQ(entries.Count(), 5);
    // Each door stands 330 to the right of the one before, from -678 to 642, and the height
    // alternates between 70 and -280.
    const Vec3 places[] = {{-678, 70, 0}, {-348, -280, 0}, {-18, 70, 0}, {312, -280, 0}, {642, 70, 0}};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(entries[index]->GetSceneNode()->LocalPosition(), places[index]) << index;
    }
    EXPECT_FALSE(IsLocked(eFTT_FightNpc));
    EXPECT_TRUE(IsLocked(eFTT_ArenaLeague));
    EXPECT_EQ(TextOf(Entry(eFTT_ArenaLeague)->Find("BlackSprite/NewLabel")), "Opens at level 16: Arena.");

    // The arena opens while the window is showing, and its lock has to go without another Show.
    Sync({eFTT_ArenaLeague}, true);
    EXPECT_FALSE(IsLocked(eFTT_ArenaLeague)) << "without reopening the window";

    // Four of the five rows disappear. The doors made for them are kept and hidden, which is why
    // entries[1] can still be asked.
    test::FillTable<ChallengeEntryConfigMgr>(kEntryColumns, {"1|33|Challenge_Trainers|LeagueAtlas"});
    Sync({eFTT_FightNpc}, true);
    EXPECT_FALSE(entries[1]->IsVisible()) << "a door beyond the rows hides";
}

TEST_F(ChallengeEntry, ALockedDoorExplainsItselfAndAnOpenOneGoesThroughTheLibrary) {
    // The script module routes the taps on open doors, so it has to run before the first one is
    // tapped.
    StartRouting();
    Sync({eFTT_FightNpc, eFTT_TrainChallenge});
    Show<ChallengeEnterUI>();
    // The arena isn't among the synced functions: the tap brings the same text as on the lock, and
    // no window opens.
    Tap(Entry(eFTT_ArenaLeague));
    Settle();
    EXPECT_TRUE(Shows("Opens at level 16: Arena."));
    EXPECT_FALSE(IsWindowShown("ArenaNewUI"));

    Tap(Entry(eFTT_FightNpc));
    Settle();
    EXPECT_TRUE(IsWindowShown("WorldNpcNewUI"));

    // The entry window is shown again, because the tap before has led to another window.
    Show<ChallengeEnterUI>();
    Tap(Entry(eFTT_TrainChallenge));
    Settle();
    EXPECT_TRUE(IsWindowShown("TrainChallengeUI")) << "the expedition, on its main page";
}

TEST_F(ChallengeEntryGallery, SomeOpenSomeLocked) {
    Sync({eFTT_FightNpc, eFTT_ArenaLeague, eFTT_Hunter});
    Show<ChallengeEnterUI>();
    ShotAtEveryShape("challenge_entry");
}

}  // namespace
}  // namespace wm
