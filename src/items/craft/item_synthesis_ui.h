#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// Joining pieces into a whole item, as a window of its own; the bag's merge happens in its own window.
class ItemSynthesisUI : public TBaseUI<ItemSynthesisUI> {};

}  // namespace wm
