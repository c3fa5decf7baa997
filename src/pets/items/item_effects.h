#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class IItem;

/// One of each effect, in the order the router looks them up.
List<Ref<IItem>> MakeItemEffects();

}  // namespace wm
