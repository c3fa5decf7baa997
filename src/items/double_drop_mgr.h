#pragma once

#include "core/singleton.h"

namespace wm {

class DoubleDropMgr : public Singleton<DoubleDropMgr> {
public:
    /// Whether a running activity multiplies what fights against NPCs drop.
    bool IsDoubleNpcDrop() const;
};

}  // namespace wm
