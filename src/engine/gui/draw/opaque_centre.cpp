#include "engine/gui/draw/opaque_centre.h"

namespace wm {

WM_COMPONENT(OpaqueCentre);

}  // namespace wm
