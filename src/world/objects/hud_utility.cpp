#include "world/objects/hud_utility.h"

#include "assets/local_asset_mgr.h"
#include "core/game_tool.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loop.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

const Vec2 kOffScreen(0, -100000);

Vec2 GuiPointOver(const Handle<Node>& target) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !target) {
        return kOffScreen;
    }
    const Vec3 screen = camera->WorldToScreenPoint(target->Position());
    return screen.z > camera->nearClipPlane ? GuiSpace::FromScreen(screen) : kOffScreen;
}

}  // namespace

WM_COMPONENT(HudUtility);
WM_COMPONENT(UIFollowTarget);

void HudUtility::SetVisible(bool visible) {
    Current().node->SetActive(visible);
}

Handle<Node> HudUtility::CreateHudSceneNode(std::string_view templateName, Handle<Node> parent) {
    return GameTool::AddChild(parent, LocalAssetMgr::Instance().LoadResource("Hub", templateName)->Root());
}

void HudUtility::Describe(Fields& fields) {
    fields.Add("npcPanel", npcPanelGO);
    fields.Add("playerPanel", playerPanelGO);
}

HudUtility& HudUtility::Current() {
    static Handle<HudUtility> current;
    if (!current) {
        current = CreateHudSceneNode("HudRoot", UIMgr::Instance().UiRoot())->Get<HudUtility>();
    }
    return *current;
}

// After every `LateUpdate`, or the widget would trail the camera by a frame.
void UIFollowTarget::OnEnable() {
    SceneLoop::On(SceneLoop::Phase::Layout).Add(this, &UIFollowTarget::Follow);
}

void UIFollowTarget::OnDisable() {
    SceneLoop::On(SceneLoop::Phase::Layout).RemoveAll(this);
}

void UIFollowTarget::Follow() {
    const Vec3 point(GuiPointOver(target), 0);
    if (point != node->Position()) {
        node->SetPosition(point);
    }
}

}  // namespace wm
