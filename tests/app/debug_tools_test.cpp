/*
 * Checks the debug tools from three sides: which console lines are handled on the client and which
 * commands they send, what the console window shows, and how the log page stores its switch. The
 * last command in local storage links the first two, as the console starts from it.
 */
#include <gmock/gmock.h>

#include "app/debug/game_debug_mgr.h"
#include "app/debug/gm_ui.h"
#include "app/debug/log_debug.h"
#include "config/item_config.h"
#include "core/local_save.h"
#include "engine/gui/controls/debug_gui.h"
#include "engine/gui/controls/input_field.h"
#include "engine/io/settings_store.h"
#include "net/connected_test.h"
#include "protocol/system/debug.pb.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using testing::ElementsAre;

class GMShortcuts : public test::ConnectedTest {
protected:
    std::vector<std::string> SentCommands() {
        test::Settle(server);
        std::vector<std::string> commands;
        for (const auto& sent : server.Wire().All<MSG::GMCommandMsg>(MSG_GM_COMMAND)) {
            commands.push_back(sent->gmcommand);
        }
        return commands;
    }
};

TEST_F(GMShortcuts, ExpandItemNamesAndLeaveOtherLinesToTheServer) {
    // Only the three items below may exist, or a name such as berry could match more of them.
    ItemConfigMgr::Instance().Clear();
    for (const auto& [id, name] : {std::pair(1U, "Sunberry"), {2U, "Rope"}, {3U, "Dewberry"}}) {
        const auto item = MakeRef<ItemConfig>();
        item->Name = name;
        ItemConfigMgr::Instance().config.Set(id, item);
    }
    for (const char* line : {"setlv 80", "additem 1 999", "rope 2", "Rope  2", "help"}) {
        EXPECT_FALSE(GMUI::CheckLocalGM(line)) << line;
    }
    // A part of a name is enough, so berry sends one command each for items 1 and 3. A count that
    // is not a number becomes 1, as with Rope. StartGuide is handled here but sends nothing. In
    // the lines above, lower-case rope and the doubled space fail to match.
    for (const char* line : {"berry 5", "Rope many", "StartGuide soon"}) {
        EXPECT_TRUE(GMUI::CheckLocalGM(line)) << line;
    }
    EXPECT_THAT(SentCommands(), ElementsAre("additem 1 5", "additem 3 5", "additem 2 1"));
    EXPECT_EQ(LocalSave::GetString("GMUI"), "Rope many");
}

using DebugGallery = test::WindowTest;

TEST_F(DebugGallery, Console) {
    LocalSave::SetString("GMUI", "setlv 20");
    Show<GMUI>();
    EXPECT_TRUE(Shows("setlv 20"));
    Shot("gm_console");
    TypeText(" 2");
    EXPECT_EQ(Get<InputField>("GMUI/InputContainer/GmMsgInput")->Value(), "setlv 20 2")
        << "what is typed goes on from the last command";
}

using DebugPanel = test::GuiTest;

TEST_F(DebugPanel, TheLogPageStoresItsSwitchAndLeadsBack) {
    Node::Create("Panel")->Add<GameDebugMgr>();
    const Handle<LogDebug> page = Node::Create("Page")->Add<LogDebug>();
    EXPECT_EQ(page->GetMenuName(), "log");
    page->SetIsOpen(true);
    DebugGui::OnDraw().Add(page.Get(), [page] { page->DrawGUI(); });
    Step(2);
    TapText("open log");
    Step();
    EXPECT_EQ(SettingsStore::Shared().GetInt("IS_SHOW_LOG"), 1);

    TapText("back main menu");
    Step(2);
    EXPECT_FALSE(Shows("open log"));
}

}  // namespace

}  // namespace wm
