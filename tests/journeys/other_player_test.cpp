/*
 * Meets a wandering player, opens the panel over the meeting, and goes on to the full card, a
 * friend request, a refused whisper and one of the pets. The level is raised first, and the
 * windows it brings must be gone before a tap can reach the world.
 */
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "protocol/world/proxy_player.pb.h"
#include "support/game/journey.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/proxy_player_mgr.h"
#include "world/players/proxy_player_object.h"

namespace wm {
namespace {

using test::Journey;

constexpr Vec3 kUp(0, 1, 0);

// Gives the first proxy player in the scene's order, or null when there is none, so callers wait
// for one before they use the result.
Ref<ProxyPlayerObject> FirstWanderer() {
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player)) {
        if (const Ref<ProxyPlayerObject> other = object.As<ProxyPlayerObject>()) {
            return other;
        }
    }
    return nullptr;
}

// A wanderer strolls, so the player taps where he stands until the walk up reaches him.
TEST_F(Journey, OtherPlayer) {
    EnterWorld();
    ReachLevel(20);
    WaitFor("FuncOpenUI");
    // Several functions may open at once, so the window is tapped away until it stays gone.
    WaitUntil("the unlocks told", [this] {
        if (IsShown("FuncOpenUI/BgContainer/BlurButton")) {
            Tap("FuncOpenUI/BgContainer/BlurButton");
        }
        return !IsShown("FuncOpenUI");
    });
    WaitUntil("a wanderer", [] { return FirstWanderer() != nullptr; });
    ShootEveryAction();
    // The position is read again before each tap, since the target moves. Once the panel shows,
    // the tapping stops, and the wait goes on until its info button is there too.
    WaitUntil("his head panel", [this] {
        if (!IsShown("ProxyPlayerHeadUI")) {
            TapAt(GuiSpace::FromScreen(
                Camera::Main()->WorldToScreenPoint(FirstWanderer()->GetPosition() + kUp)));
            RunFor(1);
        }
        return IsShown("ProxyPlayerHeadUI/ExpandContainer/InfoButton");
    });
    EXPECT_TRUE(IsShown("ProxyPlayerHeadUI/ExpandContainer/FriendButton"));
    EXPECT_TRUE(IsShown("ProxyPlayerHeadUI/ExpandContainer/FightButton"));

    Tap("ProxyPlayerHeadUI/ExpandContainer/InfoButton");
    WaitFor("ProxyPlayerNewInfoUI");
    WaitForText(FirstWanderer()->GetProxyPlayerInfo()->name);
    Tap("ProxyPlayerNewInfoUI/ButtonContainer/AddFriendButton");
    WaitForText("Your friend request is on its way.");
    // Whispers are for friends.
    Tap("ProxyPlayerNewInfoUI/ButtonContainer/PrivateChatButton");
    WaitForText("You can only whisper to friends.");

    Tap("ProxyPlayerNewInfoUI/LeftContainer/PetContainer/PetButton1");
    WaitFor("PlayerPetInfoUI");
}

}  // namespace
}  // namespace wm
