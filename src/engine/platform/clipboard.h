#pragma once

#include <string>

/// The system's clipboard while a window is shown; without one, a private stand-in.
namespace wm::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace wm::Clipboard
