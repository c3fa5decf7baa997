/*
 * Provides the layer for head widgets and places them on the screen. `Current` makes the layer
 * when it is first needed, and the panel getters hand out its two parents. Enabled
 * `UIFollowTarget` components enlist with `HeadWidgetLayout`, whose single pass in the layout
 * phase turns the target's world position into a GUI point.
 */
#include "world/objects/hud_utility.h"

#include <vector>

#include "assets/local_asset_mgr.h"
#include "core/game_tool.h"
#include "engine/base/log.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loop.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

// A widget with nothing to follow is moved far out of view instead of being deactivated, so
// whether it is active remains its owner's choice.
const Vec2 kOffScreen(0, -100000);

Vec2 GuiPointOver(const Handle<Node>& target) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !target) {
        return kOffScreen;
    }
    const Vec3 screen = camera->WorldToScreenPoint(target->Position());
    // A point behind the camera can still project onto the screen, so the depth must be checked
    // before x and y are used.
    return screen.z > camera->nearClipPlane ? GuiSpace::FromScreen(screen) : kOffScreen;
}

}  // namespace

WM_COMPONENT(HudUtility);
WM_COMPONENT(UIFollowTarget);

void HudUtility::SetVisible(bool visible) {
    if (const Handle<HudUtility> current = Current()) {
        current->node->SetActive(visible);
    }
}

Handle<Node> HudUtility::CreateHudSceneNode(std::string_view templateName, Handle<Node> parent) {
    const Ref<Prefab> widget = LocalAssetMgr::Instance().LoadResource("Hub", templateName, true, {});
    if (!widget) {
        Log::Error("No head widget: Hub/{0} is missing", templateName);
        return nullptr;
    }
    return GameTool::AddChild(parent, widget->Root());
}

Handle<Node> HudUtility::GetNpcPanelGO() {
    const Handle<HudUtility> current = Current();
    return current ? current->npcPanelGO : nullptr;
}

Handle<Node> HudUtility::GetPlayerPanelGO() {
    const Handle<HudUtility> current = Current();
    return current ? current->playerPanelGO : nullptr;
}

void HudUtility::Describe(Fields& fields) {
    fields.Add("npcPanel", npcPanelGO);
    fields.Add("playerPanel", playerPanelGO);
}

Handle<HudUtility> HudUtility::Current() {
    static Handle<HudUtility> current;
    // An empty handle makes the layer anew, and after a failed attempt the next call tries again.
    // This holds for `SetVisible(false)` too, which may thus create the layer just to hide it.
    if (!current) {
        if (const Handle<Node> root = CreateHudSceneNode("HudRoot", UIMgr::Instance().UiRoot())) {
            current = root->Get<HudUtility>();
        }
    }
    return current;
}

/// Moves every head widget in one pass after every `LateUpdate`, or a widget would trail the camera by a
/// frame.
class HeadWidgetLayout {
public:
    static void Enlist(UIFollowTarget& follower) {
        // The comma expression hooks `LayOut` into the loop and yields true. As a static
        // initialiser it runs once, with the first follower, however many enlist later.
        [[maybe_unused]] static const bool kHooked =
            (SceneLoop::On(SceneLoop::Phase::Layout).Add(nullptr, LayOut), true);
        followers.emplace_back(&follower);
    }

    static void Dismiss(UIFollowTarget& follower) {
        std::erase(followers, Handle<UIFollowTarget>(&follower));
    }

private:
    static void LayOut() {
        // Followers that are gone must leave the list before the loop dereferences them. Nothing
        // called in that loop may enlist or dismiss, since that would change the vector during the
        // walk.
        std::erase_if(followers, [](const Handle<UIFollowTarget>& follower) { return !follower; });
        for (const Handle<UIFollowTarget>& follower : followers) {
            MoveTo(*follower, GuiPointOver(follower->target));
        }
    }

    static void MoveTo(UIFollowTarget& follower, Vec2 point) {
        const Vec3 position(point, 0);
        // A widget that has not moved is not written to, which spares the node a needless change.
        if (position != follower.GetNode()->Position()) {
            follower.GetNode()->SetPosition(position);
        }
    }

    static inline std::vector<Handle<UIFollowTarget>> followers;
};

void UIFollowTarget::OnEnable() {
    HeadWidgetLayout::Enlist(*this);
}

void UIFollowTarget::OnDisable() {
    HeadWidgetLayout::Dismiss(*this);
}

}  // namespace wm
