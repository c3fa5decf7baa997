/*
 * Tries the ways to rest a tired team from the shortcuts: the free heal, the paid one offered
 * while the free one is waiting, and the walk to the heal centre. The team is tired on the
 * sandbox's side and the result is read from the client's pet record, so each heal has to make the
 * full trip. Two shorter tests look at the layout of the shortcuts beside the grass list and at
 * the heal tip on different screen shapes.
 */
#include "engine/gui/geometry.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;
using HealGallery = Journey;

constexpr char kHealed[] = "Your pets are rested";

/// Where the sandbox keeps the heal centre of the village.
constexpr Vec3 kHealCentre{0, 0, 2};

// The client's team is looked up by key, and key 1 is the pet that the sandbox's list has at its
// front.
Ref<MSG::MsgPetInfo> FirstPet() {
    return PetMgr::Instance().GetTeamAllPetInfo().Get(1);
}

std::uint64_t Diamonds() {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
}

TEST_F(Journey, HealCentre) {
    // Tires the first pet alone, which is enough to tell a heal from none. The old hp is read
    // before it is overwritten and is returned for the later checks, and the wait ends once the
    // client has the 1.
    const auto tireTheTeam = [this] {
        std::uint32_t fullHp = 0;
        Server().WithSession([&](sandbox::Session& session) {
            const Ref<MSG::MsgPetInfo> pet = sandbox::TeamOf(session).front();
            fullHp = pet->hp;
            pet->hp = 1;
            sandbox::SendPet(session, pet->petObjId);
        });
        WaitUntil("a tired team", [] { return FirstPet()->hp == 1; });
        return fullHp;
    };
    EnterWorld();
    WaitFor("ShortcutUI/ShortcutButton");
    Tap("ShortcutUI/ShortcutButton");
    WaitFor("ShortcutUI/HealButton");
    Shot("heal_free_ready");

    const std::uint32_t fullHp = tireTheTeam();
    Tap("ShortcutUI/HealButton");
    WaitForText(kHealed);
    EXPECT_EQ(FirstPet()->hp, fullHp);
    Shot("heal_tip");
    Tap("SystemTipsUI/NextButton");
    WaitUntilGone("SystemTipsUI");

    WaitFor("ShortcutUI/NoHealButton");
    Shot("heal_waiting");
    // Tired again, as the free heal has just filled the hp and the paid one would otherwise show
    // no change. The full value from the first call still holds.
    tireTheTeam();
    const std::uint64_t diamonds = Diamonds();
    Tap("ShortcutUI/NoHealButton");
    WaitForText("for 10 diamonds");
    Shot("heal_paid_offer");
    Tap("MessageBoxUI/YesButton");
    WaitForText(kHealed);
    EXPECT_EQ(FirstPet()->hp, fullHp);
    EXPECT_EQ(Diamonds(), diamonds - 10);
    Tap("SystemTipsUI/NextButton");
    WaitUntilGone("SystemTipsUI");

    // Puts the player well away from the centre, so that the walk lasts long enough to be seen
    // starting.
    PlayerMgr::Instance().GetPlayerObject()->SetPosition({10, 0, -2});
    Tap("ShortcutUI/VKCenterButton");
    WaitUntil("the walk to the heal centre", [] { return AutoWalkMgr::Instance().IsAutoWalk(); });
    Shot("heal_centre_walk");
    // The distance is squared, so 0.5 means within about 0.71 of the centre.
    WaitUntil("the heal centre", [] {
        return SqrGroundDistance(PlayerMgr::Instance().GetPlayerObject()->GetPosition(), kHealCentre) < 0.5F;
    });
    Shot("heal_centre_reached");
}

// The list of the pets that live in the tall grass opens on the shortcuts' side of the screen.
TEST_F(Journey, HealCentre_ShortcutsStayClearOfTheGrassList) {
    EnterWorld();
    Gm("scene 2 14 -6");
    WaitUntilGone("LoadingUI");
    WaitFor("GrassHintUI/TitleLabel");
    Tap("ShortcutUI/ShortcutButton");
    RunFor(0.5F);
    EXPECT_FALSE(Overlap(Get<Sprite>("ShortcutUI/Container/FuncContainer/BgSprite")->WorldRect(),
                         Get<Sprite>("GrassHintUI/Container/BgSprite")->WorldRect()));
    Shot("shortcuts_in_the_grass");
}

// The alias names the same fixture, but gives the picture its own suite, apart from the journeys.
TEST_F(HealGallery, HealTip) {
    EnterWorld();
    WaitFor("ShortcutUI/ShortcutButton");
    Tap("ShortcutUI/ShortcutButton");
    WaitFor("ShortcutUI/HealButton");
    RunFor(0.5F);
    Tap("ShortcutUI/HealButton");
    WaitForText(kHealed);
    RunFor(1);
    ShotAtEveryShape("heal_tip");
}

}  // namespace
}  // namespace wm
