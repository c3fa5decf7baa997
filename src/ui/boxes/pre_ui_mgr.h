#pragma once

#include "core/singleton.h"

namespace wm {

/// Loads the boxes that must work before any bundle is downloaded.
class PreUIMgr : public Singleton<PreUIMgr> {
public:
    /// Only the first call counts.
    void Init();

private:
    bool isInit = false;
};

}  // namespace wm
