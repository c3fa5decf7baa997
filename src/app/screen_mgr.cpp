/*
 * Measures the screen once at start and fits the layouts' 16:9 rectangle into it.
 */
#include "app/screen_mgr.h"

#include "engine/base/checked.h"
#include "engine/platform/screen.h"
#include "social/settings/setting_mgr.h"

namespace wm {

WM_GAME_MODULE(ScreenMgr);

ScreenMgr::Shape ScreenMgr::ShapeOf(Vec2 size) {
    constexpr float kTolerance = 0.05F;
    // 2400x1080 is 2.22, or 0.44 over 1.78, and so Wider; 1024x768 is 1.33 and so MoreSquare.
    const float excess = size.x / size.y - DESIGN_WIDTH_HEIGHT_RATIO;
    if (std::abs(excess) <= kTolerance) {
        return Shape::AsDesigned;
    }
    return excess > 0 ? Shape::Wider : Shape::MoreSquare;
}

Vec2 ScreenMgr::GetFillScreenVector2() {
    const Vec2 size = Screen::Size();
    switch (ShapeOf(size)) {
        case Shape::Wider:
            // The height is the limit here: 2400x1080 gives 1920x1080.
            return {DESIGN_WIDTH_HEIGHT_RATIO * size.y, size.y};
        case Shape::MoreSquare:
            return {size.x, size.x / DESIGN_WIDTH_HEIGHT_RATIO};
        default:
            return size;
    }
}

void ScreenMgr::Init() {
    // The launch object calls this first and the module list can call it again; the sizes taken at
    // start must stay.
    if (isInit) {
        return;
    }
    isInit = true;
    Screen::SetKeepAwake(true);
    originScreenWidth = Screen::Width();
    originScreenHeight = Screen::Height();
    const Vec2 fill = GetFillScreenVector2();
    designWidth = Truncate(fill.x);
    designHeight = Truncate(fill.y);
    SettingMgr::ApplyQualityLevel();
}

}  // namespace wm
