#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/task.h"

namespace wm {

/// Captures a rectangle of the screen into a picture file on the device, for the player to share. Nothing
/// is sent anywhere.
class ShareMgr : public Singleton<ShareMgr>, public IGameModule {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// The middle of the screen, that size; 0 or too much takes the screen's whole width or height.
    void CaptureScreen(Action<const std::string&> onCaptured, int width, int height);

    /// Moved by `center` pixels, up the screen for a positive y, and kept on the screen. Every capture writes
    /// one file, so of two that overlap the later one's picture stays.
    void CaptureScreen(Action<const std::string&> onCaptured, Vec2 center, int width, int height);

    std::uint32_t GetTotalShareCnt() const { return totalShareCnt; }

    /// For the share information; nothing raises it yet.
    Event<> OnShareInfoAction;

    /// The rectangle that a capture reads from a screen of that size.
    static Area AreaOf(int screenWidth, int screenHeight, Vec2 center, int width, int height);

private:
    Task captureScreen(Action<const std::string&> onCaptured, Vec2 center, int width, int height,
                       std::string picsPath);

    std::uint32_t totalShareCnt = 0;
    std::string shareValue;
};

}  // namespace wm
