#include "world/objects/hud_utility.h"

#include <algorithm>
#include <span>
#include <vector>

#include "assets/local_asset_mgr.h"
#include "core/game_tool.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loop.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

const Vec2 kOffScreen(0, -100000);

/// Between the name plates of figures that stand close together.
constexpr float kPlateGap = 4;

/// A crowd's plates rise no higher than this over their figures; past it they may overlap.
constexpr float kMostLift = 80;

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
    if (!current) {
        if (const Handle<Node> root = CreateHudSceneNode("HudRoot", UIMgr::Instance().UiRoot())) {
            current = root->Get<HudUtility>();
        }
    }
    return current;
}

/// Moves every head widget in one pass after every `LateUpdate`, or a widget would trail the camera by a
/// frame; then lifts each name plate clear of the plates below it on screen, the nearer figures' as a rule,
/// so that the names of figures standing close together do not run into one another.
class HeadWidgetLayout {
public:
    static void Enlist(UIFollowTarget& follower) {
        [[maybe_unused]] static const bool kHooked =
            (SceneLoop::On(SceneLoop::Phase::Layout).Add(nullptr, LayOut), true);
        followers.emplace_back(&follower);
    }

    static void Dismiss(UIFollowTarget& follower) {
        std::erase(followers, Handle<UIFollowTarget>(&follower));
    }

private:
    struct Plate {
        Rect rect;
        Handle<Node> target;
        float lift = 0;
    };

    static void LayOut() {
        std::erase_if(followers, [](const Handle<UIFollowTarget>& follower) { return !follower; });
        for (const Handle<UIFollowTarget>& follower : followers) {
            follower->anchor = GuiPointOver(follower->target);
        }
        SpacePlates();
        for (const Handle<UIFollowTarget>& follower : followers) {
            MoveTo(*follower, follower->anchor + Vec2(0, LiftOf(follower->target)));
        }
    }

    static void SpacePlates() {
        plates.clear();
        for (const Handle<UIFollowTarget>& follower : followers) {
            if (const std::optional<Rect> rect = PlateRect(*follower)) {
                plates.push_back({*rect, follower->target});
            }
        }
        std::ranges::sort(plates, {}, [](const Plate& plate) { return plate.rect.min.y; });
        for (auto plate = plates.begin(); plate != plates.end(); ++plate) {
            plate->lift = LiftClearOf(*plate, std::span(plates.begin(), plate));
        }
    }

    /// Where the plate's label lies with its widget at the anchor; nothing for a hidden, empty or off-screen
    /// plate.
    static std::optional<Rect> PlateRect(const UIFollowTarget& follower) {
        const Handle<Label>& label = follower.namePlate;
        const bool isOnScreen = follower.anchor != kOffScreen;
        if (!isOnScreen || !label || !label->GetNode()->ActiveInHierarchy() || label->Text().empty()) {
            return std::nullopt;
        }
        const Rect rect = label->WorldRect();
        const Vec2 shift = follower.anchor - Vec2(follower.GetNode()->Position());
        return Rect{rect.min + shift, rect.max + shift};
    }

    /// The plates below are lifted already. The lift rises to clear each one the plate runs into, each time
    /// to a higher plate's top, so it stops after as many rises as there are plates, or at the most.
    static float LiftClearOf(const Plate& plate, std::span<const Plate> below) {
        float lift = 0;
        for (bool hasRisen = true; hasRisen && lift < kMostLift;) {
            hasRisen = false;
            for (const Plate& other : below) {
                const float above = other.rect.max.y + other.lift + kPlateGap - plate.rect.min.y;
                const float under = other.rect.min.y + other.lift - kPlateGap - plate.rect.max.y;
                if (IsAcross(plate, other) && under < lift && lift < above) {
                    lift = above;
                    hasRisen = true;
                }
            }
        }
        return std::min(lift, kMostLift);
    }

    /// Whether the two share some of their width, with the gap.
    static bool IsAcross(const Plate& plate, const Plate& other) {
        return plate.rect.max.x + kPlateGap > other.rect.min.x &&
               other.rect.max.x + kPlateGap > plate.rect.min.x;
    }

    static float LiftOf(const Handle<Node>& target) {
        if (!target) {
            return 0;
        }
        const auto plate = std::ranges::find(plates, target, &Plate::target);
        return plate == plates.end() ? 0 : plate->lift;
    }

    static void MoveTo(UIFollowTarget& follower, Vec2 point) {
        const Vec3 position(point, 0);
        if (position != follower.GetNode()->Position()) {
            follower.GetNode()->SetPosition(position);
        }
    }

    static inline std::vector<Handle<UIFollowTarget>> followers;
    static inline std::vector<Plate> plates;
};

void UIFollowTarget::OnEnable() {
    HeadWidgetLayout::Enlist(*this);
}

void UIFollowTarget::OnDisable() {
    HeadWidgetLayout::Dismiss(*this);
}

}  // namespace wm
