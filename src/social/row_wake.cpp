/*
 * Runs `onWake` at each enable, and does nothing while it is unset.
 */
#include "social/row_wake.h"

namespace wm {

void RowWake::OnEnable() {
    if (onWake) {
        onWake();
    }
}

}  // namespace wm
