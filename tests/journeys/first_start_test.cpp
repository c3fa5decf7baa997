#include "app/game_process_mgr.h"
#include "core/local_save.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"
#include "engine/platform/folders.h"
#include "protocol/system/sdk.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"
#include "support/log_check.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, FirstStart) {
    SettingsStore::Shared().OpenFile(Folders::SettingsFile());
    Start();
    WaitFor("PrivacyUI");
    EXPECT_EQ(Sandbox().Resources().Host().Requests("assetbundle").Count(), 0);
    AcceptAgreement();
    Download();
    CloseNotice();
    RegisterAccount();
    // The hint stays to be read, past the check for updates that comes with the login panel.
    RunFor(1);
    EXPECT_TRUE(Shows("Your account is ready"));
    EXPECT_EQ(TextOf("LoginContainer/AccountInput"), kAccount);
    LogIn();

    WaitFor("LoginUI");
    Tap("LoginUI/SwitchButton");
    WaitFor("SelectServerUI");
    WaitUntilGone("WaitingUI");
    Tap("ServerListContainer/000002/ServerButton");
    WaitForText("Heron Lake");
    WaitUntilGone("WaitingUI");
    Tap("Container/ServerContainer/ServerWidget2/ServerButton");
    WaitUntilGone("SelectServerUI");
    Tap("LoginUI/StartButton");

    WaitFor("SelectRoleUI");
    Tap("SexContainer/RightButton");
    Tap("SexContainer/NextButton");
    // The camera moves over to her.
    RunFor(1);
    Tap("AvatarContainer/Tab3Button");
    Tap("StylishContainer/20402");
    Tap("AvatarContainer/ConfirmButton");
    Type("NameContainer/NameInput", kRoleName);
    Tap("NameContainer/StartButton");
    WaitUntil("the enter-world message", [] { return GameProcessMgr::Instance().IsEnterWorld(); });
    WaitUntilGone("SelectRoleUI");
    WaitUntil("the role", [] { return static_cast<bool>(PlayerMgr::Instance().GetPlayerObject()); });
    WaitUntilGone("LoadingUI");
    // A new role owns no pet yet.
    WaitFor("SelectPetMainUI");
    Tap("SelectPetMainUI/GrassButton");
    WaitFor("SelectPetNewUI");
    Tap("LeftContainer/ConfirmButton");
    WaitUntilGone("SelectPetMainUI");
    WaitForText(kRoleName);
    // So that the back end lists this server among the player's own at the next login.
    // The reports travel on threads of their own, so the entry's may come after the VIP level's.
    const auto isEntry = [](const WebParams& report) { return report.At("type") == "1"; };
    WaitUntil("the entry's report", [&] { return Sandbox().Web().Requests("role-info").Any(isEntry); });
    const WebParams entry = Sandbox().Web().Requests("role-info").Find(isEntry);
    EXPECT_EQ(entry.At("playerName"), kRoleName);
    EXPECT_EQ(entry.At("serverId"), "2");
    Server().WithSession([](sandbox::Session& session) {
        const sandbox::Role& role = sandbox::RoleOf(session);
        EXPECT_EQ(role.name, kRoleName);
        EXPECT_EQ(role.serverId, 2U);
        EXPECT_EQ(role.sex, ePlayerRoleType::ePST_RoleFemale);
        EXPECT_EQ(role.avatar.body, 2U);
        EXPECT_EQ(role.avatar.shorts, 0U);
    });

    SettingsStore::Shared().Flush();
    const std::string inTheClear = test::LoggedText() + Files::Read(Folders::SettingsFile());
    EXPECT_FALSE(Contains(inTheClear, kPassword));
    EXPECT_FALSE(Contains(inTheClear, LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN)));
    EXPECT_FALSE(
        Contains(inTheClear, Server().Wire().Last<MSG::MsgSdkPHPLoginReq>(MSG_SDK_PHP_LOGIN_REQ)->phpToken));
}

}  // namespace
}  // namespace wm
