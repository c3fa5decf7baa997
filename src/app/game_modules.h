#pragma once

#include <span>
#include <string_view>

namespace wm {

/// The class names of the feature managers, in the order `GameMgr` drives them.
std::span<const std::string_view> GameModuleOrder();

}  // namespace wm
