/*
 * Turns a request for a screenshot into a PNG file and hands its path to the caller. Both
 * overloads start one coroutine, which captures the frame, cuts out the rectangle from AreaOf,
 * writes the file and only then calls back. The result therefore arrives some frames after the
 * request.
 */
#include "social/share/share_mgr.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "assets/resource_path.h"
#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace wm {
namespace {

int Clamp(int size, int screen) {
    return size < 1 || size > screen ? screen : size;
}

// The area must lie inside the picture, which AreaOf ensures; nothing is checked again. Rows are
// copied one by one because those of the whole picture are longer than those of the part.
Image Crop(const Image& whole, const ShareMgr::Area& area) {
    Image part;
    part.width = area.width;
    part.height = area.height;
    part.pixels.resize(static_cast<std::size_t>(area.width) * area.height * Image::kChannels);
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * Image::kChannels;
    for (int row = 0; row < area.height; ++row) {
        const std::size_t from =
            (static_cast<std::size_t>(area.y + row) * whole.width + area.x) * Image::kChannels;
        std::copy_n(whole.pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    part.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    return part;
}

}  // namespace

WM_GAME_MODULE(ShareMgr);

// On a 1920 by 1080 screen, 800 by 600 moved by (100, 50) has margins of 560 and 240, so x is 660
// and y is 190. A move of 1000 to the right would give 1560, and is held at 1120.
ShareMgr::Area ShareMgr::AreaOf(int screenWidth, int screenHeight, Vec2 center, int width, int height) {
    Area area;
    area.width = Clamp(width, screenWidth);
    area.height = Clamp(height, screenHeight);
    const auto margin = [](int screen, int size) {
        return static_cast<int>(std::floor((screen - size) * 0.5F));
    };
    // Pixel rows count from the top, and the offset goes up; it may not carry the rectangle off the screen.
    area.x =
        std::clamp(static_cast<int>(center.x) + margin(screenWidth, area.width), 0, screenWidth - area.width);
    area.y = std::clamp(margin(screenHeight, area.height) - static_cast<int>(center.y), 0,
                        screenHeight - area.height);
    return area;
}

void ShareMgr::CaptureScreen(Action<const std::string&> onCaptured, int width, int height) {
    CaptureScreen(std::move(onCaptured), {0, 0}, width, height);
}

void ShareMgr::CaptureScreen(Action<const std::string&> onCaptured, Vec2 center, int width, int height) {
    std::string path = ResourcePath::Combine(Folders::TemporaryCache().string(), "last.png");
    CoDelegator::Coroutine(captureScreen(std::move(onCaptured), center, width, height, std::move(path)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the first wait.
Task ShareMgr::captureScreen(Action<const std::string&> onCaptured, Vec2 center, int width, int height,
                             std::string picsPath) {
    std::error_code ignored;
    // A missing file is no error, as on the first capture.
    std::filesystem::remove(picsPath, ignored);
    // Capturing waits for the end of the frame, when its drawing is done.
    co_await EndOfFrame();
    const Image screen = Renderer::Capture();
    const Image picture = Crop(screen, AreaOf(screen.width, screen.height, center, width, height));
    co_await NextFrame();
    Files::WriteAtomically(picsPath, picture.EncodePngRgb());
    Log::Info("Screenshot saved: {0}", picsPath);
    co_await EndOfFrame();
    if (onCaptured) {
        onCaptured(picsPath);
    }
}

}  // namespace wm
