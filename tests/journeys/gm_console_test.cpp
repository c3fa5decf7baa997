#include "app/debug/gm_ui.h"
#include "support/game/journey.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kInput[] = "GMUI/InputContainer/GmMsgInput";

// Home opens the console on a server that takes GM commands, and a command sent from it does its work.
TEST_F(Journey, GmConsole) {
    EnterWorld();
    PressKey(Key::Home);
    WaitFor("GMUI");
    Shot("gm_console");
    Type(kInput, "setlv 12");
    Tap("GMUI/InputContainer/SendMsgButton");
    WaitUntilGone("GMUI");
    WaitUntil("the new level", [] { return PlayerMgr::Instance().GetLevel() == 12; });
}

// The console shows no answer, so the server tells the game master why a line did nothing.
TEST_F(Journey, GmConsole_AnUnknownCommandIsAnswered) {
    EnterWorld();
    PressKey(Key::Home);
    WaitFor("GMUI");
    Type(kInput, "veteranlayegg");
    Tap("GMUI/InputContainer/SendMsgButton");
    WaitForText("No such GM command: veteranlayegg");
}

TEST_F(Journey, GmConsole_ClosedWithoutTheSwitch) {
    Config().gmConsole = false;
    EnterWorld();
    PressKey(Key::Home);
    RunFor(1);
    EXPECT_FALSE(GMUI::Instance().IsVisible());
}

}  // namespace
}  // namespace wm
