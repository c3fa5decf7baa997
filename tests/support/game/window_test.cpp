#include "support/game/window_test.h"

#include "app/game_modules.h"
#include "assets/local_asset_mgr.h"
#include "config/message_config.h"
#include "core/game_mgr.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "ui/framework/ui_mgr.h"

namespace wm::test {
namespace {

constexpr std::string_view kBackdrop = R"(
    <UIRoot name="Backdrop" behindScene="true">
      <ColorRect size="4000 1080" topColor="9AD5F0" bottomColor="8CC46A"/>
    </UIRoot>)";

// With the boxes that the launch scene has.
void CreateWindowRoot() {
    const Handle<Node> root = UIRoot::Create("UI Root")->GetNode();
    root->KeepAcrossScenes();
    for (const char* name : {"ConfirmBoxUI", "VersionBoxUI", "HotUpdateUI"}) {
        LocalAssetMgr::Instance().LoadResource("UI", name, true, {})->Instantiate(root);
    }
}

bool IsAnyWindowAnimating() {
    return UIMgr::Instance().GetAllOpenUIList().Any(
        [](const auto& window) { return window->IsUIAnimating(); });
}

}  // namespace

WindowTest::WindowTest() {
    ParsePrefab(kBackdrop)->Instantiate();
    CreateWindowRoot();
    GameMgr::Instance().Init(GameModuleOrder());
    LoadAllSampleTables();
    PreMessageConfigMgr::Instance().Load(
        LocalAssetMgr::Instance().LoadConfig("sys/premessage", "PreMessage")->text);
    UIMgr::Instance().SetInited();
    SceneLoop::On(SceneLoop::Phase::Input).Add(&lifetime, [this] { RunGameFrame(); });
}

// As the game does when it ends. Modules outlive a test, so without it every later one in the same program
// would register its handlers and subscriptions once more, and handle each message once for each test before;
// its windows, with what they hold, would be the next test's, and its connection would close in the next.
// The features forget the role as at a dropped connection and a logout, or the next test would start with
// this one's: closing the socket ourselves raises neither.
WindowTest::~WindowTest() {
    NetMgr::Instance().OnApplicationQuitEvent();
    Guard("The drop", NetMgr::Instance().OnDisconnectAction);
    Guard("The logout", LoginMgr::Instance().OnDisConnecAction);
    GameMgr::Instance().Release();
    UIMgr::Instance().Release();
}

void WindowTest::RunGameFrame() {
    GameMgr::Instance().Run();
    UIMgr::Instance().Run();
}

void WindowTest::Receive(MsgTypes type, const Record& record) {
    int length = 0;
    NetMgr::Instance().Dispatch(ProtocolTools::ToByteArray(type, record, length).value());
}

void WindowTest::Settle() {
    // A queued request starts a frame after the one before it has ended, so one quiet frame is not enough.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    EXPECT_TRUE(RunUntil([&] {
        quiet = IsAnyWindowAnimating() ? 0 : quiet + 1;
        return quiet > kQuietFrames;
    }));
}

void WindowTest::Settle(sandbox::GameServer& server) {
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        test::Settle(server);
        Settle();
    }
}

}  // namespace wm::test
