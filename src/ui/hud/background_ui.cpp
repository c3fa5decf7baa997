/*
 * Fills the strips that a screen of another shape than the design leaves free, with bars above and
 * below or at both sides. `Init` loads the layout and ends in `Update`, which picks the pair of
 * bars from the screen's size at the start and sizes it in design units. `Update` in turn calls
 * `Init` while there is no layout. `SetActive` switches the layout as a whole and sizes the bars
 * again when it shows them.
 */
#include "ui/hud/background_ui.h"

#include "app/screen_mgr.h"
#include "assets/local_asset_mgr.h"
#include "core/edition.h"
#include "engine/base/checked.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/prefab.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr const char* kRootName = "BackGroundUIRoot";
constexpr float kDesignAspect = ScreenMgr::DESIGN_WIDTH_HEIGHT_RATIO;

// Each bar reaches this far under the window, so that no seam shows.
constexpr int kOverlap = 5;

Vec2 ScreenAtStart() {
    return Vec2(ScreenMgr::Instance().originScreenWidth, ScreenMgr::Instance().originScreenHeight);
}

Handle<Node> FindOrCreateRoot() {
    if (const Handle<Node> placed = Node::FindInScenes(kRootName)) {
        return placed;
    }
    const Handle<UIRoot> root = UIRoot::Create(kRootName, UIRoot::Fit::Whole);
    root->SetDepth(-1);
    // The layout hangs below this root and is kept in `sceneNode`, so the root has to outlast a
    // change of scene.
    root->GetNode()->KeepAcrossScenes();
    return root->GetNode();
}

int TopMarginHeight() {
    const Vec2 screen = ScreenAtStart();
    // With a 16:9 design, a screen of 2048 x 1536 needs only 2048 / (16 / 9) = 1152 rows, which
    // leaves (1536 - 1152) / 2 = 192 pixels above and below. The next line turns screen pixels
    // into design units by the ratio of the widths.
    const int pixels = Truncate((screen.y - screen.x / kDesignAspect) / 2);
    return Truncate(ScreenMgr::originDesignWidth / screen.x * static_cast<float>(pixels));
}

// Every bar has its thickness along its own width: those at the top and the bottom lie on their sides.
void ShowBars(Node& group, int margin, int length) {
    for (const Handle<Sprite>& sprite : group.GetAllInChildren<Sprite>()) {
        sprite->SetSize(Vec2(margin + kOverlap, length));
    }
    group.SetActive(true);
}

}  // namespace

void BackgroundUI::Init() {
    if (!sceneNode) {
        const Ref<Prefab> layout =
            LocalAssetMgr::Instance().LoadUI(Edition::IsVest() ? "TRVXBackgroundUI" : "BackgroundUI");
        if (!layout) {
            // Leaving before `Update` matters: without a `sceneNode` it would call `Init` again,
            // and so on without end.
            return;
        }
        sceneNode = layout->Instantiate(FindOrCreateRoot());
    }
    sceneNode->SetActive(false);
    topDownWidget = sceneNode->Find("TopDownWidget");
    leftRightWidget = sceneNode->Find("LeftRightWidget");
    Update();
}

void BackgroundUI::Update() {
    if (!sceneNode) {
        Init();
        return;
    }
    // Both pairs go off first, so a screen of the design's own shape ends up with neither.
    topDownWidget->SetActive(false);
    leftRightWidget->SetActive(false);
    if (IsMoreSquare()) {
        ShowBars(*topDownWidget, TopMarginHeight(), ScreenMgr::originDesignWidth);
    } else if (const std::uint32_t margin = GetMarginWidth(); margin > 0) {
        ShowBars(*leftRightWidget, static_cast<int>(margin), ScreenMgr::originDesignHeight);
    }
}

void BackgroundUI::SetActive(bool active) {
    if (!sceneNode || (StageMgr::Instance().IsInGameStage(eGameStage::eGS_Launch) && !IsMoreSquare())) {
        return;
    }
    sceneNode->SetActive(active);
    if (active) {
        Update();
    }
}

bool BackgroundUI::IsVisible() const {
    return sceneNode && sceneNode->ActiveSelf();
}

bool BackgroundUI::IsMoreSquare() const {
    return ScreenMgr::ShapeOf(ScreenAtStart()) == ScreenMgr::Shape::MoreSquare;
}

std::uint32_t BackgroundUI::GetMarginWidth() const {
    const Vec2 screen = ScreenAtStart();
    if (ScreenMgr::ShapeOf(screen) != ScreenMgr::Shape::Wider) {
        return 0;
    }
    // With a 16:9 design, a screen of 2340 x 1080 uses 1920 columns, which leaves (2340 - 1920) /
    // 2 = 210 pixels at each side. Here the heights give the scale, since the design fills the
    // whole height.
    const int pixels = Truncate((screen.x - kDesignAspect * screen.y) / 2);
    return Truncate<std::uint32_t>(ScreenMgr::originDesignHeight / screen.y * static_cast<float>(pixels));
}

// The bar lies on its side, so the sprite's width is its thickness on the screen. `kOverlap` is
// part of it: a margin of 192 gives 197.
int BackgroundUI::GetTopDownSpriteHeight() const {
    return topDownWidget && topDownWidget->ActiveSelf() ? topDownWidget->Get<Sprite>("DownSprite")->Width()
                                                        : 0;
}

}  // namespace wm
