#pragma once

#include <string>

#include "engine/base/list.h"

namespace wm::sandbox {

/// The problem reports that the server has received, oldest first.
struct BugReports {
    List<std::string> texts;
};

}  // namespace wm::sandbox
