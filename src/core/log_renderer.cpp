#include "core/log_renderer.h"

namespace wm {

WM_COMPONENT(LogRenderer);

}  // namespace wm
