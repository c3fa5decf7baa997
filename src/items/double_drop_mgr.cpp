#include "items/double_drop_mgr.h"

#include "engine/base/pending.h"

namespace wm {

bool DoubleDropMgr::IsDoubleNpcDrop() const {
    // True when that activity runs with a `param1` above 1.
    Pending("ActivityInfoMgr.GetMsgActivityInfo eATT_DoubleDrop");
    return false;
}

}  // namespace wm
