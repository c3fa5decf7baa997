#include "items/craft/item_synthesis_ui.h"

namespace wm {

WM_WINDOW(ItemSynthesisUI);

}  // namespace wm
