/*
 * Finds the place of a tip next to an icon. TipBeside chooses the side from the background's size,
 * and PlaceTip limits the result on the right and moves the node.
 */
#include "items/rewards/tips/press_tip.h"

#include "app/screen_mgr.h"
#include "engine/gui/sprite.h"
#include "ui/ui_tool.h"

namespace wm {
namespace {

constexpr float kIconMargin = 10;
constexpr Vec2 kHalfScreen{ScreenMgr::originDesignWidth / 2, ScreenMgr::originDesignHeight / 2};

// From the tip's origin to its edges, when it is at its smallest.
constexpr float kToLeftEdge = 230;
constexpr float kToRightEdge = 300;
constexpr float kToTopEdge = 180;
constexpr float kToBottomEdge = 50;
// Matches the smallest background of ItemPressUI, one step of 40 plus 215.
constexpr float kLeastHeight = 255;

}  // namespace

Vec3 TipBeside(const Sprite& background, Vec3 iconPos, float iconWidth) {
    const float half = (iconWidth + kIconMargin) * 0.5F;
    const Vec2 size = background.Size();
    // Left and above are preferred. An icon 100 wide gives a half of 55, so the origin lies 355 to
    // its left or 285 to its right.
    const bool fitsLeft = iconPos.x - half - size.x >= -kHalfScreen.x;
    const bool fitsAbove = iconPos.y + half + size.y <= kHalfScreen.y;
    const float x = fitsLeft ? iconPos.x - half - kToRightEdge : iconPos.x + half + kToLeftEdge;
    // Height beyond the least lifts a tip above the icon: a background of 295 adds 40.
    const float y = fitsAbove ? iconPos.y + half + kToBottomEdge + (size.y - kLeastHeight)
                              : iconPos.y - half - kToTopEdge;
    return {x, y, 0};
}

void PlaceTip(Node& tip, const Sprite& background, Vec3 iconPos, float iconWidth) {
    const Vec3 beside = TipBeside(background, iconPos, iconWidth);
    // A long row of rewards grows to the right.
    const float rightmost = kHalfScreen.x - background.Size().x + kToLeftEdge;
    tip.SetLocalPosition({std::min(beside.x, rightmost), beside.y, 0});
}

void PlaceTip(Node& tip, const Sprite& background, const Node& icon) {
    const Handle<Widget> face = icon.Get<Widget>();
    // An icon without a widget counts as 0 wide, which leaves just the margin.
    PlaceTip(tip, background, UITool::GetUIRootPos(icon.Position()), face ? face->Size().x : 0);
}

}  // namespace wm
