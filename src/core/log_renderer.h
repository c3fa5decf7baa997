#pragma once

#include "engine/scene/component.h"

namespace wm {

/// Content may place it on a node; it does nothing, as the log has no view of its own.
class LogRenderer : public Component {};

}  // namespace wm
