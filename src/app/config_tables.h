#pragma once

#include "config/config_registry.h"

namespace wm {

/// The tables that are loaded at start, in order.
ConfigLists ConfigTableOrder();

}  // namespace wm
