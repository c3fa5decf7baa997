#pragma once

#include <string_view>

namespace wm {

/// These must show before any bundle can be trusted, so their layouts are part of the launch scene.
inline bool IsInLaunchScene(std::string_view name) {
    return name == "HotUpdateUI" || name == "VersionBoxUI" || name == "ConfirmBoxUI" || name == "NEffectUI";
}

}  // namespace wm
