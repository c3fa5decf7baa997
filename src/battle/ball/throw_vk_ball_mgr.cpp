/*
 * Tells whether a ball is being dragged and whether a position lies over the item list, and
 * releases the held ball when another takes its place.
 */
#include "battle/ball/throw_vk_ball_mgr.h"

#include "app/screen_mgr.h"
#include "battle/ball/vk_ball_info.h"
#include "engine/platform/screen.h"

namespace wm {
namespace {

constexpr float kBallBandHeight = 300;

}  // namespace

WM_GAME_MODULE(ThrowVKBallMgr);

bool ThrowVKBallMgr::IsHaveDragCard() const {
    // The model goes with its battle's scene.
    return vkBallInfo && vkBallInfo->GetBallGO();
}

void ThrowVKBallMgr::DragVKBall(Ref<VKBallInfo> ball) {
    if (!ball || ball == vkBallInfo) {
        return;
    }
    if (vkBallInfo) {
        vkBallInfo->Release();
    }
    vkBallInfo = std::move(ball);
}

bool ThrowVKBallMgr::IsShowBallItemUIArea(Vec2 position) const {
    // Both sides are fractions of a height: with a design height of 1500 the band is the lowest
    // 300 / 1500 = 0.2 of the screen.
    return position.y / Screen::Size().y < kBallBandHeight / ScreenMgr::Instance().designHeight;
}

}  // namespace wm
