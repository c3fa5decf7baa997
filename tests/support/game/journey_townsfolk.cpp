// Finding the townsfolk of a journey's scene, wherever their rows put them.
#include "engine/base/format.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm::test {
namespace {

// About the middle of a body, where a tap is sure to hit it.
constexpr Vec3 kBodyHeight{0, 1.2F, 0};

// Near enough for the NPC to be in sight with the HUD around, and beyond its reach, so that the tap still
// walks up to it and talks.
constexpr float kSightDistance = 3;

Vec2 BodyOnScreen(const SceneObject& object) {
    return GuiSpace::FromScreen(Camera::Main()->WorldToScreenPoint(object.GetPosition() + kBodyHeight));
}

// On the screen, and with no window in front to catch the tap.
bool IsInTheOpen(Vec2 point) {
    return GuiSpace::ScreenRect().Contains(point) && !GuiInput::HitTest(point);
}

}  // namespace

Ref<NpcObject> Journey::Npc(std::uint32_t cfgId) {
    return SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId);
}

Vec2 Journey::NpcOnScreen(std::uint32_t cfgId) {
    WaitUntil(Format("NPC {0}", cfgId), [cfgId] { return static_cast<bool>(Npc(cfgId)); });
    if (!IsInTheOpen(BodyOnScreen(*Npc(cfgId)))) {
        WalkUpTo(*Npc(cfgId));
    }
    return BodyOnScreen(*Npc(cfgId));
}

void Journey::TapNpc(std::uint32_t cfgId) {
    TapAt(NpcOnScreen(cfgId));
}

void Journey::WalkUpTo(const SceneObject& object) {
    const Vec3 spot = object.GetPosition();
    Vec3 away = PlayerMgr::Instance().GetPlayerObject()->GetPosition() - spot;
    away.y = 0;
    bool arrived = false;
    AutoWalkMgr::Instance().WalkToCurScenePosition(spot + Normalized(away) * kSightDistance,
                                                   [&arrived](bool, bool) { arrived = true; });
    WaitUntil(Format("the walk up to {0} {1}", spot.x, spot.z), [&arrived] { return arrived; });
    // The camera eases after the player.
    WaitUntil("the NPC in sight", [&object] { return IsInTheOpen(BodyOnScreen(object)); });
}

}  // namespace wm::test
