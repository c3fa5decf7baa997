#pragma once

#include <string>

#include "engine/base/callback.h"

namespace wm::Browser {

/// Shows a web page in the user's browser. Addresses come from servers, so anything but http and https is
/// refused with an error in the log. Tells whether the page was handed over.
bool OpenUrl(const std::string& url);

/// Shows a folder, given by its full path, in the file browser. Tells whether it was handed over.
bool OpenFolder(const std::string& path);

/// Takes the browser's place, in tests.
void SetOpener(Action<const std::string&> opener);

}  // namespace wm::Browser
