#pragma once

#include <string>
#include <string_view>

namespace wm {

class BaseUI;

/// For the `ResourceName` of a window that has a layout of its own in the vest edition.
namespace TRVXUITool {

/// The class's name, after "TRVX" in that edition.
std::string GetResourceName(const BaseUI& window);
std::string GetResourceName(std::string_view scriptClassName);

}  // namespace TRVXUITool

}  // namespace wm
