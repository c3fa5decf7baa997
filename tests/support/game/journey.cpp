/*
 * Plays the real client against a sandbox in the same process, by taps, typed text and waits for
 * what shows on the screen. The constructor gives the client a temporary profile and the sandbox's
 * config, and the start methods boot it, so changes to the config belong between the two. The
 * waits rest on WaitUntil, which first gets a new pet's share page out of the way and throws when
 * patience runs out. Roles skip their creation through an override of the gate's verify request
 * that stays in place for the login. A role can also pass to a second run of the same test through
 * a JSON file.
 */
#include "support/game/journey.h"

#include <nlohmann/json.hpp>

#include "app/boot.h"
#include "app/game_process_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "battle/fight_mgr.h"
#include "core/local_save.h"
#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/platform/application.h"
#include "engine/platform/folders.h"
#include "net/net_mgr.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "protocol/system/debug.pb.h"
#include "protocol/system/gate.pb.h"
#include "protocol/system/player.pb.h"
#include "sandbox/features/guides.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/new_role.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/sandbox.h"
#include "sandbox/sdk/sdk_host.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "social/head/player_head_ui.h"
#include "social/share/share2_ui.h"
#include "support/game/battle_turns.h"
#include "support/game/second_player.h"
#include "support/temp_folder.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm::test {
namespace {

// Where the first run of a test leaves the role for its second.
constexpr char kSavedRole[] = "WILDMERE_SAVED_ROLE";
// Either of these two pages tells that a battle has ended; the level-up page, when it comes, is
// left before the result.
constexpr char kLeaveResult[] = "FightResultUI/NextButton";
constexpr char kLeaveLevelUp[] = "FightFinishChangePetlvUI/NextButton";
constexpr char kNextTip[] = "SystemTipsUI/Container/NextButton";
constexpr char kGiveUpSkill[] = "LearnSkillUI/GiveButton";
constexpr std::uint32_t kFirstSpecies = 4;
constexpr char kCloseSharePage[] = "Share2UI/BgContainer/CloseButton";

// A share page that is held up longer, behind a guide or another window, no longer holds the journey.
constexpr int kMostSharePageWaits = 60;

// It asks about all open windows, so a single one that keeps animating holds up WaitFor,
// WaitForText and Settle, whatever they wait for.
bool IsAnyWindowAnimating() {
    return UIMgr::Instance().GetAllOpenUIList().Any(
        [](const auto& window) { return window->IsUIAnimating(); });
}

// Gives the account a role as it reaches the gate, so that the client skips the role's creation, and the role
// a first pet, so that it skips the choice of a starter.
void AdmitWithRole(sandbox::Session& session, const Frame& frame, const char* roleName, bool withFirstPet,
                   bool newToGuides) {
    const auto request = ProtocolTools::ParseFrom<MSG::ClienttoGateServerVerifyReq>(frame);
    // A role of that name is left as it is: a second verify request makes no twin, and a role put
    // back by RestoreSavedRole keeps its own pets and guides, since both steps below are skipped
    // for it.
    if (!sandbox::RoleStore::Of(session.Server()).FindByName(roleName)) {
        MSG::MsgSetRoleNameReq creation;
        creation.rolename = roleName;
        creation.role = static_cast<std::uint32_t>(ePlayerRoleType::ePST_RoleMale);
        const Ref<sandbox::Role> role = sandbox::AddRole(session.Server(), creation);
        role->accountId = request->accountId;
        role->serverId = request->serverId;
        sandbox::SetUpNewRole(session, role);
        if (!newToGuides) {
            sandbox::FinishAllGuides(session.Server(), *role);
        }
        if (withFirstPet) {
            sandbox::GiveFirstPet(session, kFirstSpecies);
        }
    }
    (*sandbox::FindHandler(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ))(session, frame);
}

}  // namespace

// The order of the members matters, as they are destroyed from the last to the first. The second
// player goes before the sandbox whose game server it was built on, the SDK host before the web
// side it points to, and the folder last.
struct Journey::Parts {
    TempFolder folder;
    sandbox::Sandbox sandbox{WM_CONTENT_DIR};
    std::shared_ptr<sandbox::SdkHost> sdk = std::make_shared<sandbox::SdkHost>(&sandbox.Web());
    std::unique_ptr<SecondPlayer> second;
};

Journey::Journey() : parts(std::make_unique<Parts>()) {
    Folders::Override(parts->folder / "profile");
    Config() = Sandbox().Config();
    // The clock stands still while one of these has work left: the second player, an HTTP request,
    // a worker, or the game server given the connection's present status. The second player is
    // pumped first, so that no other answer can cut its turn short.
    HoldClockWhile([this] {
        // The other player runs even while the client waits.
        const bool isOtherBusy = parts->second && parts->second->Pump();
        return isOtherBusy || Http::UnansweredCount() > 0 || Workers::IsAnyPending() ||
               !Server().IsIdle(NetMgr::Instance().Status());
    });
}

SecondPlayer& Journey::JoinSecondPlayer(const std::string& name, std::uint32_t firstSpecies) {
    // A second call replaces the player of the first, so a reference returned earlier then
    // dangles. The last one holds until the journey ends.
    parts->second = std::make_unique<SecondPlayer>(Server(), name, firstSpecies);
    return *parts->second;
}

Journey::~Journey() {
    // The clock's condition reads `parts` through `this`, so it has to go before anything here is
    // torn down.
    HoldClockWhile(nullptr);
    EndPictures();
    // The client goes before its servers and its folder do.
    Application::Shutdown();
    // The SDK host points into the sandbox, which is destroyed with `parts` once this body ends,
    // so the bridge must let go of the host first.
    HostBridge::SetHost(nullptr);
}

sandbox::Sandbox& Journey::Sandbox() {
    return parts->sandbox;
}

sandbox::GameServer& Journey::Server() {
    return Sandbox().Game();
}

sandbox::SdkHost& Journey::Sdk() {
    return *parts->sdk;
}

void Journey::Start() {
    // The setting is read here, once; to turn it on after the start leaves the bridge without its
    // host.
    if (Config().useSdk) {
        HostBridge::SetHost(parts->sdk);
    }
    ShootEveryAction();
    Boot::Start();
}

void Journey::StartInstalled() {
    AssetBundleMgr::Instance().TakeBundlesAsPresent(WM_CONTENT_DIR "/bundles");
    LocalSave::SetBool(LocalSaveDef::ACCEPT_AGREEMENT_SIGN, true);
    Start();
}

void Journey::StartToLogin() {
    StartInstalled();
    WaitForLoginStage();
}

void Journey::WaitForLoginStage() {
    WaitUntil("the login stage", [] {
        const StageMgr& stages = StageMgr::Instance();
        return stages.IsInGameStage(eGameStage::eGS_Login) && !stages.IsInSwitchStage();
    });
    Settle();
}

void Journey::LogIn(std::string_view account, std::string_view password) {
    WaitFor("HalvorLoginUI/LoginContainer");
    WaitUntilGone("WaitingUI");
    Type("LoginContainer/AccountInput", account);
    Type("LoginContainer/PasswordInput", password);
    // This returns with the tap and does not wait for the answer. The caller waits for what should
    // follow, as EnterWorldWith does for LoginUI.
    Tap("LoginContainer/LoginButton");
}

void Journey::AcceptAgreement() {
    WaitFor("PrivacyUI");
    Tap("PrivacyUI/ConsentButton");
}

void Journey::Download() {
    WaitFor("HotUpdateUI");
    Tap("HotUpdateUI/YesButton");
    WaitForLoginStage();
}

void Journey::CloseNotice() {
    WaitFor("NoticeUI");
    Tap("NoticeUI/CloseButton");
}

void Journey::RegisterAccount() {
    WaitFor("HalvorLoginUI");
    WaitUntilGone("WaitingUI");
    Tap("LoginContainer/RegisterButton");
    WaitFor("RegisterContainer");
    // The name and password are the defaults of LogIn, which can therefore follow without
    // arguments.
    Type("RegisterContainer/AccountInput", kAccount);
    Type("RegisterContainer/PasswordInput", kPassword);
    Tap("RegisterContainer/SubmitButton");
    WaitForText("Your account is ready");
}

void Journey::CreateRole() {
    WaitFor("SelectRoleUI");
    Tap("SexContainer/RightButton");
    Tap("SexContainer/NextButton");
    WaitFor("AvatarContainer/ConfirmButton");
    Tap("AvatarContainer/ConfirmButton");
    Type("NameContainer/NameInput", kRoleName);
    Tap("NameContainer/StartButton");
}

void Journey::ChooseStarter(std::string_view button) {
    const std::string path = Format("SelectPetMainUI/{0}", button);
    WaitFor(path);
    // The starters' window opens under the loading screen of their scene.
    WaitUntilGone("LoadingUI");
    Tap(path);
    WaitFor("SelectPetNewUI");
    Tap("LeftContainer/ConfirmButton");
    WaitUntil("the world", [] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    WaitUntilGone("LoadingUI");
}

void Journey::EnterWorld() {
    EnterWorldWith(true);
}

void Journey::EnterWorldAsNewPlayer() {
    EnterWorldWith(false);
}

void Journey::EnterWorldWith(bool withFirstPet) {
    // With no announcements there is no notice to close, so the steps below go straight to the
    // account window.
    Sandbox().Web().Configure([](sandbox::WebSettings& settings) { settings.announcements.clear(); });
    Sandbox().GetAccounts().Register(kAccount, kPassword);
    Server().Override(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ,
                      [this, withFirstPet](sandbox::Session& session, const Frame& frame) {
                          // `withFirstPet` is copied into the handler, but `newToGuides` is read
                          // through `this` when the request arrives, so a test may set it at any
                          // time before that.
                          AdmitWithRole(session, frame, kRoleName, withFirstPet, newToGuides);
                      });
    StartToLogin();
    // With the SDK in use the account window is not filled in; the journey goes on at LoginUI.
    if (!Config().useSdk) {
        LogIn();
    }
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    WaitUntil("the enter-world message", [] { return GameProcessMgr::Instance().IsEnterWorld(); });
    // The enter-world message shows that the gate has let the role in, so the override is done and
    // later verify requests no longer pass through it.
    Server().Override(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, nullptr);
    WaitUntil("the role", [] { return static_cast<bool>(PlayerMgr::Instance().GetPlayerObject()); });
    WaitUntilGone("LoadingUI");
    Settle();
    // Settle runs further frames, in which another scene may begin to load, as the starter stage
    // does for a role without a pet. Hence the second look.
    WaitUntilGone("LoadingUI");
}

void Journey::LogOutThroughTheCard() {
    constexpr char kLogOut[] = "PlayerInfoUI/RightContainer/SwitchUserButton";
    Tap("PlayerHeadUI/HeadButton");
    WaitFor(kLogOut);
    WaitUntil("the log-out to be taken", [] { return QNSDKLogicMgr::Instance().MayLogout(); });
    Tap(kLogOut);
}

void Journey::SwitchToNewRole(std::string_view account, const char* roleName) {
    // The new account gets the usual password because LogIn below is called with the account
    // alone.
    Sandbox().GetAccounts().Register(std::string(account), kPassword);
    Server().Override(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ,
                      [this, roleName](sandbox::Session& session, const Frame& frame) {
                          AdmitWithRole(session, frame, roleName, true, newToGuides);
                      });
    LogOutThroughTheCard();
    WaitForLoginStage();
    LogIn(account);
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    WaitUntil("the new role", [roleName] {
        const PlayerMgr& players = PlayerMgr::Instance();
        // A player object by itself proves little here, as the role that has just left had one
        // too; the name tells the two apart.
        return players.GetPlayerObject() && players.GetRoleName() == roleName;
    });
    Server().Override(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, nullptr);
    WaitUntilGone("LoadingUI");
    Settle();
    WaitUntilGone("LoadingUI");
}

void Journey::WaitFor(const Target& target) {
    WaitUntil(target.Name(), [&] { return IsShown(target) && !IsAnyWindowAnimating(); });
}

void Journey::WaitUntilGone(const Target& target) {
    // This is true at once for a target that has not come yet, so wait for its arrival first where
    // that matters.
    WaitUntil(target.Name() + " to go", [&] { return !IsShown(target); });
}

void Journey::WaitForText(std::string_view part) {
    WaitUntil(Format("the text \"{0}\"", part), [&] { return Shows(part) && !IsAnyWindowAnimating(); });
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The share page is looked at before the condition, and may be tapped away by that look. While
    // it is in the way the condition is not called at all, so one that counts, like that of
    // Settle, stands still.
    const auto isReached = [&] { return !IsSharePageInTheWay() && condition(); };
    if (!RunUntil(isReached, kPatienceSeconds)) {
        throw Error(Format("Waited in vain for {0}. On the screen: {1}", what, Join(VisibleTexts(), " | ")));
    }
}

// The HUD comes back a moment after the page.
bool Journey::IsSharePageInTheWay() {
    // Outside the main scene this answers false and leaves the count and the awaited HUD as they
    // were.
    if (keepsSharePage || !StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        return false;
    }
    Share2UI& share = Share2UI::Instance();
    if (share.IsVisible() && !share.IsUIAnimating() && CanTap(kCloseSharePage)) {
        Tap(kCloseSharePage);
        isHudAwaited = true;
    }
    const bool isComing = MainSceneOpenUIMgr::Instance().IsQueued(&share) ||
                          (share.IsWaitingForHud() && MainSceneUIMgr::Instance().IsMainSceneUIVisible());
    // The HUD comes back a fifth of a second after the page, or at its next look, up to a second later.
    if (!isComing && PlayerHeadUI::Instance().IsVisible()) {
        isHudAwaited = false;
    }
    const bool isInTheWay = isComing || isHudAwaited;
    sharePageWaits = isInTheWay ? sharePageWaits + 1 : 0;
    // Sixty checks in a row can hold a wait back; the 61st lets its condition be asked although
    // the page is still due. The count returns to 0 at the first check that finds the way free.
    return isInTheWay && sharePageWaits <= kMostSharePageWaits;
}

void Journey::Settle() {
    // A queued request starts a frame after the one before it has ended, so one quiet frame is not enough.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    WaitUntil("the game to come to rest", [&] {
        // One busy frame starts the count again, and the fourth quiet one in a row ends the wait.
        // Requests need no mention, since the clock is held for them.
        quiet = IsAnyWindowAnimating() || StageMgr::Instance().IsInSwitchStage() ? 0 : quiet + 1;
        return quiet > kQuietFrames;
    });
}

void Journey::Gm(std::string_view command) {
    MSG::GMCommandMsg message;
    message.gmcommand = command;
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, message);
    Settle();
}

Rerun Journey::RerunWithSavedRole() {
    nlohmann::json role;
    // The role must exist by now, as the result of the search is used unchecked; enter the world
    // before calling this.
    Server().Run([&] { sandbox::RoleStore::Of(Server()).FindByName(kRoleName)->Write(role); });
    const TempFolder folder;
    folder.Write("role.json", role.dump());
    return Rerun::With({{kSavedRole, folder / "role.json"}});
}

bool Journey::RestoreSavedRole() {
    const std::optional<std::string> file = Rerun::Variable(kSavedRole);
    if (file) {
        const nlohmann::json role = nlohmann::json::parse(Files::Read(*file));
        // This must come before the login, so that AdmitWithRole finds the role by its name and
        // does not make a new one.
        Server().Run([&] { sandbox::RoleStore::Of(Server()).Add()->Read(role); });
    }
    return file.has_value();
}

void Journey::CloseTheFirstChargeOffer() {
    WaitUntilSteadyOnScreen("FirstChargeRewardUI/BlurButton");
    Tap("FirstChargeRewardUI/BlurButton");
}

bool Journey::EnterWorldAsVeteran() {
    // Both runs execute this same method. The saved role is looked for first, which sends the
    // second run straight into the world and keeps it from starting a third.
    if (RestoreSavedRole()) {
        EnterWorld();
        return true;
    }
    EnterWorld();
    Gm("veteran");
    const Rerun run = RerunWithSavedRole();
    EXPECT_TRUE(run.hasPassed) << run.report;
    return false;
}

void Journey::TapGuideAnywhere() {
    // The window's own tap catcher, not the one of the copy's container.
    Tap(UIMgr::Instance().GetUI("GuideUI")->GetSceneNode()->Find("BlurButton"));
}

void Journey::PaceUntilEncounter() {
    constexpr float kLegSeconds = 1.2F;
    constexpr int kMostLegs = 20;
    constexpr float kLegLength = 90;
    const auto hasMet = [] { return FightMgr::Instance().IsInFight(); };
    if (hasMet()) {
        return;
    }
    WaitFor("WalkJoystick");
    const Vec2 stick = TouchPoint("WalkJoystick");
    TouchDown(stick);
    for (int leg = 0; leg < kMostLegs && !hasMet(); ++leg) {
        // Even legs push the stick 90 to the right of its centre, odd ones 90 to the left, so the
        // player stays near the same spot. Twenty legs of 1.2 seconds make 24 seconds of walking
        // at most.
        TouchMove(stick + Vec2(leg % 2 == 0 ? kLegLength : -kLegLength, 0));
        // A leg that ends without a meeting is no failure, so the result is dropped. WaitUntil
        // would throw here, and could tap a share page while the finger is still down.
        std::ignore = RunUntil(hasMet, kLegSeconds);
    }
    TouchUp(stick);
    WaitUntil("a wild pet", hasMet);
}

void Journey::FightUntilTheResult() {
    WaitUntil("the battle", [] { return FightMgr::Instance().IsInFight(); });
    FightTurnByTurn(
        *this, "the result", [this] { return IsShown(kLeaveResult) || IsShown(kLeaveLevelUp); },
        kPatienceSeconds);
}

void Journey::TapThroughBattleResult() {
    WaitUntil("the result", [this] { return IsShown(kLeaveResult) || IsShown(kLeaveLevelUp); });
    Settle();
    if (IsShown(kLeaveLevelUp)) {
        Tap(kLeaveLevelUp);
    }
    WaitFor(kLeaveResult);
    // The result counts its rewards up before it takes a tap.
    RunFor(3);
    // Tips are cleared before the result is left, as new skills may have queued up behind it.
    TapThroughTips();
    Tap(kLeaveResult);
}

// New skills come one tip at a time, two seconds apart; a skill that needs a slot is given up.
void Journey::TapThroughTips() {
    constexpr float kTipStep = 0.5F;
    constexpr int kMostSteps = 40;
    // The queue is asked as well as the screen, because between two tips nothing shows for a
    // while. Forty steps of half a second bound the loop to about 20 seconds, apart from the
    // settling; after that it ends without an error.
    for (int step = 0;
         step < kMostSteps && (IsShown(kNextTip) || !LearnNewSkillMgr::Instance().GetQueue().empty());
         ++step) {
        TapAwayTip();
        RunFor(kTipStep);
    }
}

// A tip can come up under the loading screen of a scene change, which takes the touch until the scene is in.
bool Journey::TapAwayTip() {
    if (IsShown(kNextTip) && CanTap(kNextTip)) {
        Tap(kNextTip);
        return true;
    }
    if (IsShown(kGiveUpSkill)) {
        Tap(kGiveUpSkill);
        // Giving a skill up brings a question, which needs to finish opening before its OK can be
        // tapped.
        Settle();
        TapText("OK");
        return true;
    }
    return false;
}

void Journey::LeaveBattle() {
    TapThroughBattleResult();
    WaitUntil("the world", [] { return !FightMgr::Instance().IsInFight(); });
    WaitUntilGone("LoadingUI");
}

void Journey::ReachLevel(int level) {
    Gm(Format("setlv {0}", level));
    // A level of 30 is sent as "setlv 30". A command that brings no level-up window ends in the
    // error of this wait.
    WaitFor("PlayerChangeLvUI");
    Tap("PlayerChangeLvUI/BlurButton");
    WaitUntilGone("PlayerChangeLvUI");
}

void Journey::OpenSettings() {
    WaitFor("PlayerHeadUI/HeadButton");
    Tap("PlayerHeadUI/HeadButton");
    WaitFor("PlayerInfoUI");
    Tap("PlayerInfoUI/RightContainer/TopContainer/SettingButton");
    WaitFor("SettingUI");
}

void Journey::CloseSettings() {
    // The settings were opened from the player card, which is still there, so the two are closed
    // in the reverse order, each gone before the next step.
    Tap("SettingUI/BgContainer/CloseButton");
    WaitUntilGone("SettingUI");
    Tap("PlayerInfoUI/BgContainer/CloseButton");
    WaitUntilGone("PlayerInfoUI");
    Settle();
}

}  // namespace wm::test
