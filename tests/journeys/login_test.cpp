/*
 * Walks the road from the account window through the title screen and the choice of server to role
 * creation and renaming. Web answers come from the sandbox's web side and game messages from its
 * server, and a test overrides either one to bring about a refusal, a silence or an empty list.
 * Such an override has to stand before the tap or start that asks for it. The wire log then tells
 * whether a refusal came from the client itself or from the server, since a name or account
 * stopped by the client leaves no request there.
 */
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/input_field.h"
#include "engine/platform/application.h"
#include "login/role/change_name_ui.h"
#include "login/role/select_role_mgr.h"
#include "protocol/system/login.pb.h"
#include "protocol/system/player.pb.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"
#include "support/log_check.h"
#include "world/input_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

class LoginRoadGallery : public test::Journey {
protected:
    // Runs before the game is started towards the login, so the settings and the account are in
    // place for the first request.
    LoginRoadGallery() {
        Sandbox().Web().Configure([](sandbox::WebSettings& settings) { settings.announcements.clear(); });
        Sandbox().GetAccounts().Register(kAccount, kPassword);
    }

    void ReachTitle() {
        StartToLogin();
        LogIn();
        WaitFor("LoginUI");
    }

    // The text is awaited first, so that OK is pressed on the expected box and not on an earlier
    // one; waiting for the box to go keeps it from covering the next tap.
    void Confirm(std::string_view text) {
        WaitForText(text);
        Tap("MessageBoxUI/OkButton");
        WaitUntilGone("MessageBoxUI");
    }

    bool IsEnabled(const std::string& path) const { return Get<Button>(path)->IsInteractable(); }

    // For a button that is on screen but resting. TapWhenFree is for one that may still be hidden
    // or covered.
    void TapWhenEnabled(const std::string& path) {
        WaitUntil(path, [&] { return IsEnabled(path); });
        Tap(path);
    }

    // The path may not be on screen yet, so whether it is shown is asked before whether it can be
    // tapped. Settling afterwards lets the window that the tap opens or changes come to rest
    // before the next step.
    void TapWhenFree(const std::string& path) {
        WaitUntil(path, [&] { return IsShown(path) && CanTap(path); });
        Tap(path);
        Settle();
    }
};

// Adds nothing to the fixture; it gives the behaviour tests a name of their own, apart from the
// gallery tests that take pictures.
class Login : public LoginRoadGallery {};

TEST_F(Login, EachKnownRefusalBringsTheAccountWindowBackAndAnUnknownOneNothing) {
    StartToLogin();
    // Both are five characters long, the blank included, one below the least allowed.
    for (const std::string_view tooShort : {"short", " four"}) {
        LogIn(tooShort);
        WaitForText("account name needs at least 6");
        Settle();
    }
    // Seventeen characters, one above the limit, under an account name that is itself accepted.
    LogIn(kAccount, "seventeen-letters");
    WaitForText("at most 16");
    EXPECT_EQ(Server().Wire().Count(MSG_CLIENT_HALVOR_LOGIN_REQ), 0);

    // Blanks count as they are typed.
    LogIn("  short  ");
    // With its blanks the name has 2 + 5 + 2 = 9 characters, so the client lets it pass and the
    // refusal is the server's.
    Confirm("no account of that name");
    LogIn(kAccount, "guesswork");
    Confirm("password is not right");

    // Replaces the server's own answer, so even the right account and password get this error
    // code.
    Server().Override(MSG_CLIENT_HALVOR_LOGIN_REQ, [](sandbox::Session& session, const Frame&) {
        MSG::MsgClientHalvorErrorRes reply;
        reply.errorCode = 7;
        session.Send(MSG_CLIENT_HALVOR_LOGIN_ERROR_RES, reply);
    });
    LogIn();
    Settle();
    // The three are the name with blanks, the wrong password and the overridden login. The
    // attempts with a bad length are not among them.
    EXPECT_EQ(Server().Wire().Count(MSG_CLIENT_HALVOR_LOGIN_REQ), 3);
    EXPECT_FALSE(IsShown("MessageBoxUI")) << "a code that the client does not know is not answered";
    EXPECT_FALSE(IsShown("HalvorLoginUI"));
}

TEST_F(Login, AFailedAddressRequestIsRepeatedOnOk) {
    Sandbox().Web().Override("login-server", "garbage");
    StartToLogin();
    WaitForText("could not be found");
    // Lifts the override while the box is still open. OK sends the request again at once, so the
    // good answer has to be back before it is pressed.
    Sandbox().Web().Override("login-server", std::nullopt);
    Confirm("could not be found");
    WaitFor("HalvorLoginUI");
}

TEST_F(Login, AClosedChannelEndsTheGame) {
    // Set before the start, because the message appears on the way to the account window, which is
    // then never shown.
    Sandbox().Web().Configure(
        [](sandbox::WebSettings& settings) { settings.channelClosedMessage = "Gone fishing"; });
    StartToLogin();
    WaitForText("Gone fishing");
    EXPECT_FALSE(IsShown("HalvorLoginUI"));
    Tap("MessageBox2UI/OkButton");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Login, AFullServerAndASilentGateLeadBackToTheTitle) {
    ReachTitle();
    TapWhenFree("LoginUI/SwitchButton");
    TapWhenFree("ServerListContainer/000002/ServerButton");
    // Area 1 lists its servers from S1; the third is full.
    EXPECT_EQ(TextOf("SelectServerUI/ServerContainer/ServerWidget1/ServerLabel"), "S1  Clover Vale");
    TapWhenFree("SelectServerUI/ServerContainer/ServerWidget3/ServerButton");
    TapWhenFree("LoginUI/StartButton");
    WaitForText("server is full");
    // The box only starts the login over, which leaves the title screen in its own time.
    Tap("MessageBoxUI/OkButton");
    WaitUntilGone("LoginUI");
    // The account window comes back filled in, so one tap leads back to the choice of servers.
    WaitFor("HalvorLoginUI");
    EXPECT_EQ(Get<InputField>("LoginContainer/PasswordInput")->Value(), kPassword);
    TapWhenFree("LoginContainer/LoginButton");
    WaitForText("Clover Vale");

    // The handler takes the request and sends nothing back, so the client has to give up waiting
    // by itself. It stays in force for both tries below.
    Server().Override(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, [](sandbox::Session&, const Frame&) {});
    TapWhenFree("LoginUI/StartButton");
    Confirm("did not confirm your login");
    WaitFor("LoginUI");

    // By now the saved token serves, as often as it takes.
    TapWhenFree("LoginUI/StartButton");
    Confirm("did not confirm your login");
    WaitFor("LoginUI");
}

TEST_F(Login, AFullServerAfterASavedTokenLeavesTheTitleAsItIs) {
    ReachTitle();
    Server().Override(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, [](sandbox::Session&, const Frame&) {});
    TapWhenFree("LoginUI/StartButton");
    Confirm("did not confirm your login");
    WaitFor("LoginUI");
    // The first start used the saved token once. This count is the base for the check below that
    // the full server causes no second one.
    const int checks = Server().Wire().Count(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ);
    ASSERT_EQ(checks, 1);

    TapWhenFree("LoginUI/SwitchButton");
    TapWhenFree("ServerListContainer/000002/ServerButton");
    TapWhenFree("SelectServerUI/ServerContainer/ServerWidget3/ServerButton");
    // Read after the choice and before the start, so that the comparison at the end shows the
    // choice was kept.
    const std::string fullServer = TextOf("LoginUI/ServerContainer/ServerNameLabel");
    TapWhenFree("LoginUI/StartButton");
    Confirm("server is full");
    Settle();
    // The login server is still connected, so the login goes on from the title, with the same choice.
    EXPECT_EQ(Server().Wire().Count(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ), checks);
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_EQ(TextOf("LoginUI/ServerContainer/ServerNameLabel"), fullServer);
}

TEST_F(Login, LoggingOutAsksForTheAccountAgainUnlessItIsTooSoon) {
    ReachTitle();
    // Lets enough time pass for the first log-out to be taken. The second one below follows soon
    // after it and is dropped, which leaves the title on screen.
    RunFor(5);
    Tap("LoginUI/LogoutButton");
    LogIn();
    WaitFor("LoginUI");

    TapWhenFree("LoginUI/LogoutButton");
    RunFor(1);
    EXPECT_TRUE(IsShown("LoginUI"));
    EXPECT_FALSE(IsShown("HalvorLoginUI"));
}

TEST_F(Login, RenamingCostsACard) {
    EnterWorld();
    // One card for two rounds: the first rename uses it up, and the second, with the same name, is
    // told that a card is needed.
    Gm("additem 200005 1");
    for (const char* answer : {"Your name has been changed", "You need a rename card"}) {
        ChangeNameUI::Instance().SetVisible(true);
        WaitFor("ChangeNameUI");
        WaitUntilGone("WaitingUI");
        Type("ChangeNameUI/NameInput", "Wren");
        Tap("ChangeNameUI/YesButton");
        WaitForText(answer);
        Settle();
    }
    EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Wren");
}

// Only the buttons send: Enter in a text box does nothing, and a name goes as it was typed.
TEST_F(Login, EnterInTheAccountAndRoleNameBoxesSendsNothing) {
    StartToLogin();
    WaitFor("HalvorLoginUI/LoginContainer");
    WaitUntilGone("WaitingUI");
    Type("LoginContainer/AccountInput", kAccount);
    Type("LoginContainer/PasswordInput", kPassword);
    // The password box was typed in last, with both boxes filled in validly, so a login sent by
    // Enter would show in the count below.
    PressKey(Key::Return);
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_CLIENT_HALVOR_LOGIN_REQ), 0);
    Tap("LoginContainer/LoginButton");
    WaitFor("LoginUI");

    Tap("LoginUI/StartButton");
    WaitFor("SelectRoleUI");
    Tap("SexContainer/RightButton");
    Tap("SexContainer/NextButton");
    RunFor(1);
    Tap("AvatarContainer/ConfirmButton");
    Type("NameContainer/NameInput", " Wren ");
    PressKey(Key::Return);
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_PLAYER_SETROLENAME_REQ), 0);
    Tap("NameContainer/StartButton");
    // An assertion and not an expectation, because the next line reads through the last request
    // and needs one to be there.
    ASSERT_TRUE(Server().Wire().WaitFor(MSG_PLAYER_SETROLENAME_REQ));
    EXPECT_EQ(Server().Wire().Last<MSG::MsgSetRoleNameReq>(MSG_PLAYER_SETROLENAME_REQ)->rolename, " Wren ");
}

TEST_F(Login, EnterInTheRenameBoxSendsNothing) {
    EnterWorld();
    Gm("additem 200005 1");
    ChangeNameUI::Instance().SetVisible(true);
    WaitFor("ChangeNameUI");
    WaitUntilGone("WaitingUI");
    Type("ChangeNameUI/NameInput", " Wren");
    PressKey(Key::Return);
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_PLAYER_CHANGE_NAME_REQ), 0);
    Tap("ChangeNameUI/YesButton");
    ASSERT_TRUE(Server().Wire().WaitFor(MSG_PLAYER_CHANGE_NAME_REQ));
    EXPECT_EQ(Server().Wire().Last<MSG::MsgPlayerChangeNameReq>(MSG_PLAYER_CHANGE_NAME_REQ)->rolename,
              " Wren");
}

TEST_F(Login, ADragTurnsWhateverWasTouchedInTheRoleScene) {
    ReachTitle();
    Tap("LoginUI/StartButton");
    WaitFor("SelectRoleUI");
    const Handle<Node> stand = Node::FindInScenes("SelectRolePlayerPos");
    const Quat before = stand->Rotation();
    InputMgr& input = InputMgr::Instance();
    // The touch and the drag are handed straight to the input manager, so the stand is the touched
    // object whatever lies under a real pointer.
    input.OnTouchSceneObjectAction({}, stand);
    input.OnDraggingAction({}, 0.05F, 0);
    EXPECT_NE(stand->Rotation(), before);
    EXPECT_EQ(SelectRoleMgr::Instance().GetRoleType(), ePlayerRoleType::ePST_None) << "no model was chosen";

    // Ends the drag before the rotation is read again; the same movement as before must then turn
    // nothing.
    input.OnDragEndAction({});
    const Quat after = stand->Rotation();
    input.OnDraggingAction({}, 0.05F, 0);
    EXPECT_EQ(stand->Rotation(), after) << "the drag has ended";
}

TEST_F(LoginRoadGallery, AccountAndServers) {
    Sandbox().Web().Configure([](sandbox::WebSettings& settings) {
        // Adds 21 servers, enough to fill a further area. The third field runs through 0 to 3 and
        // the last is true for each fifth id: server 20 gets 0 and true, server 7 gets 3 and
        // false.
        for (int id = 5; id <= 25; ++id) {
            settings.servers.push_back({id, Format("Far Meadow {0}", id), id % 4, id % 5 == 0});
        }
    });
    StartToLogin();
    WaitFor("HalvorLoginUI");
    WaitUntilGone("WaitingUI");
    Shot("login_account");
    Tap("LoginContainer/RegisterButton");
    WaitFor("RegisterContainer");
    Shot("login_register");
    Tap("RegisterContainer/BackButton");
    LogIn();
    WaitFor("LoginUI");
    Shot("login_title");
    Tap("LoginUI/RepairButton");
    WaitForText("Repairing forgets");
    Shot("login_repair");
    Tap("MessageBoxUI/NoButton");
    WaitUntilGone("MessageBoxUI");

    // Two recent servers, the higher id first. The first entry leaves out its state and the second
    // its playerHeadId, so the window is also drawn from incomplete data.
    Sandbox().Web().Override("player-servers",
                             R"({"code": 0, "message": "", "data": {"serverCount": 25, "recentServers": [
        {"id": 2, "number": 2, "name": "Heron Lake", "ip": "127.0.0.1", "port": 1, "playerName": "Wren Puddle", "playerLevel": 14, "playerHeadId": 2},
        {"id": 1, "number": 1, "name": "Clover Vale", "ip": "127.0.0.1", "port": 1, "state": 1, "playerName": "Kit", "playerLevel": 3}]}})");
    Tap("LoginUI/SwitchButton");
    WaitFor("SelectServerUI");
    WaitUntilGone("WaitingUI");
    Shot("login_servers_recent");
    TapWhenFree("ServerListContainer/000003/ServerButton");
    WaitForText("S20  Far Meadow 20");
    WaitUntilGone("WaitingUI");
    Shot("login_servers_area");

    // The list is null here and not an empty array, and the window has to take that as no servers.
    Sandbox().Web().Override("servers", R"({"code": 0, "message": "", "data": {"servers": null}})");
    TapWhenFree("ServerListContainer/000002/ServerButton");
    WaitFor("SelectServerUI/ServerContainer");
    WaitUntilGone("WaitingUI");
    // An area without servers shows its title alone.
    EXPECT_FALSE(IsShown("SelectServerUI/ServerContainer/ServerWidget1"));
    EXPECT_FALSE(Shows("No servers here"));
    Shot("login_servers_empty");
}

TEST_F(LoginRoadGallery, RoleCreation) {
    // Gives another role this name before the player logs in, so that the server has a reason to
    // refuse it at the end of the test.
    Server().Run([&] { sandbox::RoleStore::Of(Server()).Add()->name = kRoleName; });
    ReachTitle();
    Tap("LoginUI/StartButton");
    WaitFor("SelectRoleUI");
    Tap("SexContainer/NextButton");
    WaitForText("Choose an explorer first");

    // On the girl's model.
    TapAt({330, 0});
    RunFor(3);
    // Touching the model must choose the same as the button beside it, which is why the button's
    // mark is checked.
    EXPECT_TRUE(IsShown("RightButton/SelectedSprite"));
    Shot("role_sex");
    Tap("SexContainer/NextButton");
    Tap("AvatarContainer/Tab5Button");
    Tap("StylishContainer/21002");
    RunFor(1);
    // Counts the active cells alone, since the grid may keep hidden ones among its children.
    EXPECT_EQ(Find("StylishContainer/Grid")
                  ->Children()
                  .FindAll([](const Handle<Node>& cell) { return cell->ActiveSelf(); })
                  .Count(),
              12);
    EXPECT_TRUE(IsShown("StylishContainer/21002/CheckSprite"));
    Shot("role_clothes");

    // Goes back one step and takes the other model, whose clothes page has no seventh tab.
    Tap("SelectRoleUI/BackButton");
    Tap("SexContainer/LeftButton");
    Tap("SexContainer/NextButton");
    EXPECT_FALSE(IsShown("AvatarContainer/Tab7Button"));
    Tap("AvatarContainer/ConfirmButton");
    Tap("NameContainer/DiceButton");
    RunFor(1);
    Shot("role_name");

    Type("NameContainer/NameInput", std::string(25, 'a'));
    Tap("NameContainer/StartButton");
    WaitForText("too long");
    EXPECT_FALSE(IsEnabled("NameContainer/StartButton")) << "it rests after any press, until its guard time";
    Type("NameContainer/NameInput", "");
    // The press before has put the button to rest, so a plain tap here could come too early.
    TapWhenEnabled("NameContainer/StartButton");
    WaitForText("Please enter a name.");
    // The name that is too long and the empty one were both refused by the client. The taken name
    // below is the first to be sent, which makes the later count 1.
    EXPECT_EQ(Server().Wire().Count(MSG_PLAYER_SETROLENAME_REQ), 0);
    Type("NameContainer/NameInput", kRoleName);
    TapWhenEnabled("NameContainer/StartButton");
    WaitForText("already has that name");
    EXPECT_EQ(Server().Wire().Count(MSG_PLAYER_SETROLENAME_REQ), 1);
    EXPECT_EQ(Server().Wire().Last<MSG::MsgSetRoleNameReq>(MSG_PLAYER_SETROLENAME_REQ)->rolename, kRoleName);
}

}  // namespace
}  // namespace wm
