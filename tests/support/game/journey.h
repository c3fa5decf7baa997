#pragma once

#include <memory>
#include <string>

#include "core/client_config.h"
#include "sandbox/server/game_server.h"
#include "support/game/rerun.h"
#include "support/harness.h"

namespace wm {
class NpcObject;
class SceneObject;
}  // namespace wm

namespace wm::sandbox {
class Sandbox;
class SdkHost;
}  // namespace wm::sandbox

namespace wm::test {

class SecondPlayer;

/// The real client against the sandbox, both in the test's process. No game time passes while an HTTP request
/// or a game request is unanswered. A step that cannot be completed throws, with the texts on the screen.
///
///     using test::Journey;
///     TEST_F(Journey, Shopping) { EnterWorld(); Tap("MainIconUI/StoreButton"); WaitFor("StoreUI"); ... }
///
/// `./check journey shopping` runs that test, and those whose names go on with an underscore.
class Journey : public GuiTest {
protected:
    static constexpr const char* kAccount = "wanderer";
    static constexpr const char* kPassword = "acorns4ever";
    static constexpr const char* kRoleName = "Robin";
    static constexpr float kPatienceSeconds = 60;

    bool newToGuides = false;

    /// A new pet brings its share page once the HUD is up. Unless this is set, every wait first closes that
    /// page, as a player who does not share would, and none ends while the page is on its way.
    bool keepsSharePage = false;

    Journey();
    ~Journey() override;

    /// The outside parties, which run from the beginning (sandbox/sandbox.h).
    sandbox::Sandbox& Sandbox();
    sandbox::GameServer& Server();

    /// The client finds it through the platform bridge when `Config().useSdk` is set.
    sandbox::SdkHost& Sdk();

    /// It points at the sandbox. Change it before starting.
    ClientConfig& Config() { return ClientConfig::Current(); }

    // Each journey begins with one of these.

    /// Starts the client on an empty data folder, and does no more.
    void Start();

    /// The same for a player who has accepted the agreement and has every bundle.
    void StartInstalled();

    /// That, and then runs until the login stage is up. The announcements come first.
    void StartToLogin();

    /// Fills in the account window and sends it.
    void LogIn(std::string_view account = kAccount, std::string_view password = kPassword);

    // The steps of a first start, in their order.

    /// Agrees to the privacy terms that a first start asks for.
    void AcceptAgreement();

    /// Takes the offered download of the bundles, and runs until the login stage is up.
    void Download();

    /// Closes the announcements that open the login stage.
    void CloseNotice();

    /// Registers the account in the account window; the player logs in with it next.
    void RegisterAccount();

    /// Creates a boy named `kRoleName` from the first screen of the role window, and enters the world.
    void CreateRole();

    /// Taps one of the starter window's buttons, confirms that pet and waits for the world.
    void ChooseStarter(std::string_view button);

    /// Starts it with a new account and role, and runs until that role is in the world. The role has been
    /// through every guide unless `newToGuides` is set before.
    void EnterWorld();

    /// The same for a role that has not chosen its first pet: the world loads, and then the starter stage.
    void EnterWorldAsNewPlayer();

    /// From the world, opens the trainer card from the HUD head and taps its log-out once the game takes one:
    /// it drops a log-out in its first seconds and one soon after the last.
    void LogOutThroughTheCard();

    /// From the world, logs out through the trainer card and in with a new account, whose new role of that
    /// name enters the world.
    void SwitchToNewRole(std::string_view account, const char* roleName);

    /// Steps until the target is shown, and its window has finished opening.
    void WaitFor(const Target& target);
    void WaitUntilGone(const Target& target);
    void WaitForText(std::string_view part);

    void WaitForLoginStage();

    /// `what` is for the error.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    /// Steps until every request is answered and no window is opening or closing.
    void Settle();

    /// Another player, whose role enters the world now (second_player.h). The clock waits for it as it waits
    /// for the client.
    SecondPlayer& JoinSecondPlayer(const std::string& name, std::uint32_t firstSpecies);

    /// Sends a GM command as the player would, and settles.
    void Gm(std::string_view command);

    /// Runs this test again in a process of its own, which starts with only the role as the sandbox keeps it
    /// now.
    Rerun RerunWithSavedRole();

    /// In that second run, puts the saved role back and answers true; false in the first run.
    bool RestoreSavedRole();

    /// A role made by the GM command `veteran`, a long-time player, enters the world in a second run, for
    /// which this answers true. The first run makes the role, fails when the second one does, and answers
    /// false: the test then ends.
    bool EnterWorldAsVeteran();

    /// The first-charge offer greets a player who has never charged, before the day's adverts; this closes
    /// it.
    void CloseTheFirstChargeOffer();

    // On the road of quests and talks.

    /// The NPC of that row in the scene, or none while it has not come.
    static Ref<NpcObject> Npc(std::uint32_t cfgId);

    /// Where a tap reaches the NPC, once it has come. One out of sight or behind the HUD is walked up to
    /// first.
    Vec2 NpcOnScreen(std::uint32_t cfgId);

    /// A tap there walks the player up to the NPC, which then talks.
    void TapNpc(std::uint32_t cfgId);

    /// Taps an NPC's talk on until `line` shows.
    void TalkUntil(std::string_view line);

    /// Taps an NPC's talk on until it closes.
    void TalkToTheEnd();

    /// Taps an NPC's talk on until the battle that it leads to offers its skills.
    void TalkUntilTheBattle();

    /// Waits, and taps away the windows that a level reached, a reward or the day's adverts bring on the way.
    void WaitOnTheRoad(std::string_view what, const std::function<bool()>& condition);

    /// The same for a control of the HUD, until the level-up and function-open windows have gone from over
    /// it.
    void WaitForHudControl(std::string_view what, const char* control);

    /// The same for a text.
    void WaitForLine(std::string_view line);

    /// Waits until the control has been there to tap for a second, with the pop-ups of the way gone.
    void WaitUntilSteadyOnScreen(const char* control);

    /// The level-up, function-open and reward windows on screen, each tapped away.
    void TapAwayPopUps();

    /// Ends a guide's step that names no control, as a tap anywhere does.
    void TapGuideAnywhere();

    /// Walks to and fro with the stick until a wild pet is met, unless one has been met already.
    void PaceUntilEncounter();

    /// Waits for a battle and fights it with the second skill, sending in the next pet after a faint, until
    /// its result shows.
    void FightUntilTheResult();

    /// Waits for the battle's result, taps through the pets' level-up page when there is one, then the
    /// result.
    void TapThroughBattleResult();

    /// Taps away the system tips on screen, such as the skills that pets have learned, and gives up the new
    /// skills that ask for a slot.
    void TapThroughTips();

    /// One of those, if one is on screen.
    bool TapAwayTip();

    /// The same, and then waits until the world is back.
    void LeaveBattle();

    /// Raises the role to a level by a GM command and taps away the level-up window that follows.
    void ReachLevel(int level);

    /// Opens the settings from the HUD head's player card, and closes both again.
    void OpenSettings();
    void CloseSettings();

private:
    void EnterWorldWith(bool withFirstPet);
    void WalkUpTo(const SceneObject& object);
    bool IsSharePageInTheWay();

    struct Parts;
    std::unique_ptr<Parts> parts;
    int sharePageWaits = 0;
    bool isHudAwaited = false;
};

}  // namespace wm::test
