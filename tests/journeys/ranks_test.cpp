#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kTabs[] = "RankUI/TabContainer/TabGrid/";

class RanksJourney : public Journey {
protected:
    int ListRequests() {
        Settle();
        return Server().Wire().Count(MSG_RANK_RANKLIST_REQ);
    }
};

TEST_F(RanksJourney, Ranks) {
    EnterWorld();
    Gm("addpet 7 12");
    ReachLevel(11);
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("MainIconUI/RankButton");
    ShootEveryAction();

    // The window opens on fight power, with its leaders on the podium and the player's own place.
    Tap("MainIconUI/RankButton");
    WaitFor("RankUI");
    WaitFor("RankUI/Top3Container/Top1Container/InfoBody");
    EXPECT_EQ(ListRequests(), 1);
    EXPECT_TRUE(IsShown("RankUI/Top3Container/Top3Container/InfoBody"));
    EXPECT_NE(TextOf("RankUI/BottomContainer/RankItem/RankLabel"), "----");
    RunFor(1);

    // The arena waits for its level and says so; the dex list is asked for once, and fight power not again.
    Tap(std::string(kTabs) + "Tab7Button");
    WaitForText("The arena opens later on your journey.");
    Tap(std::string(kTabs) + "Tab2Button");
    Settle();
    EXPECT_EQ(ListRequests(), 2);
    Tap(std::string(kTabs) + "Tab1Button");
    Settle();
    EXPECT_EQ(ListRequests(), 2);

    // The whole list, and a player's details from his row.
    Tap("RankUI/Top3Container/RankGeneralButton");
    WaitFor("RankGeneralUI");
    EXPECT_EQ(ListRequests(), 2);
    const int asked = Server().Wire().Count(MSG_PROXYPLAYER_INFO_REQ);
    Tap("RankGeneralUI/RankContainer/RankListContainer/RankScrollView/Grid/1");
    WaitFor("ProxyPlayerNewInfoUI");
    EXPECT_EQ(Server().Wire().Count(MSG_PROXYPLAYER_INFO_REQ), asked + 1);
    RunFor(1);
}

}  // namespace
}  // namespace wm
