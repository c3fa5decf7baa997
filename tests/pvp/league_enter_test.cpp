#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "protocol/system/function_token.pb.h"
#include "pvp/league/league_enter_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

class LeagueEnter : public test::WindowTest {
protected:
    void Unlock(const List<eFunctionTokenType>& functions) {
        MSG::FunctionTokenSync sync;
        for (const eFunctionTokenType function : functions) {
            const auto token = MakeRef<MSG::FunctionTokenInfo>();
            token->funcType = static_cast<std::uint32_t>(function);
            token->isOpen = 1;
            sync.functionTokens.push_back(token);
        }
        Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
    }

    static Handle<Node> Entry(std::string_view name) {
        return LeagueEnterUI::Instance().GetSceneNode()->Find(name);
    }
};

using LeagueEnterGallery = LeagueEnter;

TEST_F(LeagueEnter, LockedEntriesAreGreyDisabledAndSayWhenTheyOpen) {
    Unlock({eFTT_ArenaLeague});
    Show<LeagueEnterUI>();
    EXPECT_TRUE(Shows("Opens at level 22: League."));
    EXPECT_FALSE(Entry("PvpLeagueButton")->Get<Button>()->IsInteractable());
    EXPECT_NE(Entry("PvpLeagueButton")->Get<Sprite>()->GetColor(), Color());
    EXPECT_FALSE(Entry("ArenaLeagueButton/LockObject")->ActiveSelf());
    EXPECT_TRUE(Entry("ArenaLeagueButton")->Get<Button>()->IsInteractable());

    // A function unlocked meanwhile shows at the next opening.
    Unlock({eFTT_ArenaLeague, eFTT_PvpLeague});
    EXPECT_TRUE(Entry("PvpLeagueButton/LockObject")->ActiveSelf());
    LeagueEnterUI::Instance().SetVisible(false);
    Show<LeagueEnterUI>();
    EXPECT_FALSE(Entry("PvpLeagueButton/LockObject")->ActiveSelf());
}

TEST_F(LeagueEnter, AnEntryWithoutItsWindowKeepsTheHubOpen) {
    Unlock({eFTT_HonorPvp, eFTT_CrossServPvp});
    Show<LeagueEnterUI>();
    Tap("LeagueEnterUI/HonorPvpButton");
    Settle();
    EXPECT_TRUE(LeagueEnterUI::Instance().IsVisible());
    // The cross-server league's window is there.
    Tap("LeagueEnterUI/CrossServerButton");
    Settle();
    EXPECT_FALSE(LeagueEnterUI::Instance().IsVisible());
    EXPECT_TRUE(IsShown("CrossServPvpUI"));
}

TEST_F(LeagueEnterGallery, Hub) {
    Unlock({eFTT_ArenaLeague, eFTT_PvpLeague});
    Show<LeagueEnterUI>();
    ShotAtEveryShape("league_enter");
}

}  // namespace
}  // namespace wm
