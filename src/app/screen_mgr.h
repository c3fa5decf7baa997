#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/math.h"

namespace wm {

/// The screen as it was at start, against the 16:9 of the layouts.
class ScreenMgr : public Singleton<ScreenMgr>, public IGameModule {
public:
    static constexpr float DESIGN_WIDTH_HEIGHT_RATIO = 16.0F / 9;
    static constexpr int originDesignWidth = 1920;
    static constexpr int originDesignHeight = 1080;

    enum class Shape : int { AsDesigned, Wider, MoreSquare };

    /// A shape within 0.05 of 16:9 counts as designed.
    static Shape ShapeOf(Vec2 size);

    /// The largest 16:9 rectangle on the present screen, in pixels.
    static Vec2 GetFillScreenVector2();

    /// Only the first call counts: the launch object's, before any window exists.
    void Init() override;

    // The fill rectangle and the whole screen at start, in pixels.
    int designWidth = originDesignWidth;
    int designHeight = originDesignHeight;
    int originScreenWidth = originDesignWidth;
    int originScreenHeight = originDesignHeight;

private:
    bool isInit = false;
};

}  // namespace wm
