/*
 * Plays one whole round at the hatchery: two parents are handed over, one is taken back and left
 * again, an egg is laid, collected, warmed and hatched, and the talks are closed afterwards. The
 * steps build on each other, since each relies on the number of parents or eggs the one before it
 * left behind. The small lambdas at the top of the test drive the talks, while the sandbox session
 * sets up what cannot be reached by tapping. Results are read from the client's managers and from
 * the wire log.
 */
#include "app/shows/game_show_mgr.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "pets/acquisition/hatch_npc_talks.h"
#include "pets/acquisition/pet_hatch_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/specific_npc_talk_mgr.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/world.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kHatchNpc = 100010;
constexpr std::uint32_t kEggNpc = 100011;
// The point on the screen that is pressed to move a talk on to its next line.
constexpr Vec2 kNextLine{0, -380};
constexpr std::uint32_t kMale = 1;
constexpr std::uint32_t kFemale = 2;
constexpr Vec3 kByTheHatchNpc{15.8F, 0, 0.4F};
constexpr Vec3 kByTheEggNpc{18.2F, 0, 0.6F};

// Counts the eggs in the client's copy of the team, so a change shows here once the client has
// taken it in.
std::size_t Eggs() {
    return PetMgr::Instance()
        .GetTeamAllPetInfo()
        .Values()
        .FindAll([](const auto& pet) { return pet->isEgg; })
        .Count();
}

// Gives the seconds of the first egg found, or 0 when the team holds none. With more than one egg
// the others are ignored.
std::uint32_t EggSeconds() {
    for (const auto& pet : PetMgr::Instance().GetTeamAllPetInfo().Values()) {
        if (pet->isEgg) {
            return pet->hatchPetEggSeconds;
        }
    }
    return 0;
}

TEST_F(Journey, Hatching) {
    // Waits for the line before pressing, so that each press answers the line it names and the
    // talk stays in step with the script.
    const auto readLine = [this](std::string_view text) {
        WaitForText(text);
        TapAt(kNextLine);
    };
    // The role is moved inside the sandbox's session, so the server holds the new place too. The
    // pause afterwards gives the client time to show the role there before an NPC is tapped.
    const auto standAt = [this](Vec3 spot) {
        Server().WithSession([spot](sandbox::Session& session) {
            sandbox::MoveRole(session, {sandbox::kVillageSceneId, spot});
        });
        Settle();
        RunFor(1);
    };
    const auto standByTheHatchery = [&] { standAt(kByTheHatchNpc); };
    // Goes back to the hatch NPC first, so it works from wherever the last step left the player.
    // It ends after the third line, where the caller waits for the menu button it needs.
    const auto greet = [&] {
        standByTheHatchery();
        TapNpc(kHatchNpc);
        readLine("Welcome to the hatchery!");
        readLine("Leave two friends with me");
        readLine("Clover next door");
    };
    // Opens the chooser from the menu and hands over the pet behind the second button. Once a pet
    // has been handed over, the same button reaches the next one, so the same steps serve for
    // either parent.
    const auto giveSecondTeamPet = [this] {
        WaitFor("NpcHatchTalkUI/ButtonContainer/GiveButton");
        Tap("NpcHatchTalkUI/ButtonContainer/GiveButton");
        WaitFor("HatchSelectPetUI");
        Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
        Tap("HatchSelectPetUI/HatchButton");
        WaitUntilGone("HatchSelectPetUI");
    };
    ShootEveryAction();
    EnterWorld();
    // Two more Cindlambs, a boy and a girl, to be the parents, and the player by the hatchery.
    Gm("addpet 4 12 2");
    // The indexes count from 0: team[0] is the pet the role already had, and the two new ones are
    // 1 and 2. The sexes are set on the server's records, so the whole team has to be sent again
    // before the client knows of them.
    Server().WithSession([](sandbox::Session& session) {
        const List<Ref<MSG::MsgPetInfo>> team = sandbox::TeamOf(session);
        team[1]->sex = kMale;
        team[2]->sex = kFemale;
        sandbox::SendAllPets(session);
    });
    standByTheHatchery();
    // Both NPCs must exist on the client before anything taps them.
    WaitUntil("the hatchery's keepers", [] { return Npc(kHatchNpc) && Npc(kEggNpc); });

    greet();
    WaitFor("NpcHatchTalkUI/ButtonContainer/GiveButton");
    EXPECT_FALSE(IsShown("NpcHatchTalkUI/ButtonContainer/GetButton")) << "no parent yet";
    Shot("hatching_menu");

    // The team's first pet follows the player, and is refused.
    Tap("NpcHatchTalkUI/ButtonContainer/GiveButton");
    WaitFor("HatchSelectPetUI");
    Shot("hatching_choose_parent");
    // Pressed without choosing a pet first, so the request falls on the team's first one.
    Tap("HatchSelectPetUI/HatchButton");
    WaitForText("is following you around");
    // The refusal comes from the client itself: no request has gone out to the server.
    EXPECT_EQ(Server().Wire().Count(MSG_HATCHPET_PUTPET_REQ), 0);
    // The button rests until its guard gives up on a reply that was never asked for.
    EXPECT_FALSE(Get<Button>("HatchSelectPetUI/HatchButton")->IsInteractable());
    RunFor(10);
    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    Tap("HatchSelectPetUI/HatchButton");
    WaitUntilGone("HatchSelectPetUI");
    readLine("I will take good care of");
    readLine("One more, and they can keep each other company.");
    giveSecondTeamPet();
    readLine("I will take good care of");
    readLine("Now we wait.");
    WaitUntilGone("NpcTalkUI");
    EXPECT_EQ(PetHatchMgr::Instance().GetHatchPetCnt(), 2U);

    // One parent back, for gold, and left again.
    greet();
    WaitFor("NpcHatchTalkUI/ButtonContainer/GetButton");
    EXPECT_FALSE(IsShown("NpcHatchTalkUI/ButtonContainer/GiveButton")) << "both places are taken";
    Tap("NpcHatchTalkUI/ButtonContainer/GetButton");
    WaitFor("HatchPetUI");
    WaitForText("get along well");
    Shot("hatching_parents");
    Tap("HatchPetUI/GetPetButton");
    WaitForText("Choose the pet to take back first.");
    // This refusal rests the button too, so the wait comes before the second press.
    RunFor(10);
    Tap("LeftPetContainer/PetButton");
    // The mark shows that the press has chosen the left parent, which the next press of the button
    // needs.
    EXPECT_TRUE(IsShown("LeftPetContainer/MarkSprite"));
    Tap("HatchPetUI/GetPetButton");
    WaitUntilGone("HatchPetUI");
    readLine("Here you are, Robin.");
    readLine("is glad to be back with you.");
    WaitUntilGone("NpcTalkUI");
    EXPECT_EQ(PetHatchMgr::Instance().GetHatchPetCnt(), 1U);

    greet();
    WaitFor("NpcHatchTalkUI/ButtonContainer/GetButton");
    // One parent is still at the hatchery, so a single pet fills the pair and the talk goes
    // straight to its waiting line, without asking for one more.
    giveSecondTeamPet();
    readLine("I will take good care of");
    readLine("Now we wait.");
    WaitUntilGone("NpcTalkUI");

    // The egg, once the pair has made one.
    Gm("layegg");
    WaitUntil("an egg at the hatchery", [] { return PetHatchMgr::Instance().IsHaveHatchEgg(); });
    standAt(kByTheEggNpc);
    TapNpc(kEggNpc);
    readLine("have left an egg");
    readLine("Will you take it with you?");
    WaitFor("NpcEggTalkUI/ButtonContainer/YesButton");
    Shot("hatching_egg_offer");
    Tap("NpcEggTalkUI/ButtonContainer/YesButton");
    readLine("Keep it warm, Robin!");
    readLine("it will hatch as you walk");
    WaitUntilGone("NpcTalkUI");
    WaitUntil("the egg in the team", [] { return Eggs() == 1; });

    // The egg warms while the player stands still, and a new connection keeps what it has had.
    RunFor(30);
    // Read just before the connection drops, as the mark that the egg must still reach after the
    // new entry.
    const std::uint32_t warmed = EggSeconds();
    const int entries = Server().Wire().Count(MSG_PLAYER_ENTERWORLD);
    Server().Drop();
    // Compares with the count taken before the drop, so the first entry into the world cannot
    // satisfy the wait.
    WaitUntil("the second entry",
              [&] { return Server().Wire().Count(MSG_PLAYER_ENTERWORLD) == entries + 1; });
    Settle();
    // Allows the loss of one second: with 30 before the drop, 29 passes and 28 fails. Adding on
    // the left keeps the unsigned sum from wrapping, which subtracting from 0 would do.
    EXPECT_GE(EggSeconds() + 1, warmed);

    Gm("hatchegg");
    WaitFor("HatchEggPassUI");
    RunFor(9);
    Shot("hatching_show");
    WaitForText("hatched from the egg!");
    Shot("hatching_hatched");
    Tap("SystemTipsUI/NextButton");
    // Waits for both the window to close and the egg to leave the count, as the checks below are
    // about the state after the show.
    WaitUntil("the show's end", [this] { return !IsShown("HatchEggPassUI") && Eggs() == 0; });
    Settle();
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk()) << "the show lets the player go";
    EXPECT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
    EXPECT_FALSE(GameShowMgr::Instance().IsHaveShowModuleHandling()) << "the show has ended";

    // Cancel closes the menu and the talk, and leaves the hatch NPC's flow open: later talks close at a press
    // past their last lines.
    greet();
    WaitFor("NpcHatchTalkUI/ButtonContainer/CancelButton");
    Tap("NpcHatchTalkUI/ButtonContainer/CancelButton");
    WaitUntilGone("NpcHatchTalkUI");
    WaitUntilGone("NpcTalkUI");
    EXPECT_TRUE(NpcTalkMgr::Instance().GetSpecificNpcMgr().IsHandling());
    // With the egg gone, the egg NPC only says its lines.
    standAt(kByTheEggNpc);
    TapNpc(kEggNpc);
    readLine("No egg for you today.");
    WaitUntilGone("NpcTalkUI");
    EXPECT_FALSE(IsShown("NpcEggTalkUI"));
    // The hatch NPC's flow was left open above, so the manager as a whole may still be handling.
    // This asks the egg NPC's own handler.
    EXPECT_FALSE(NpcTalkMgr::Instance().GetSpecificNpcMgr().GetHandler<EggNpcTalk>()->IsHandle());
}

}  // namespace
}  // namespace wm
