#pragma once

#include "engine/base/tracked.h"

namespace wm {

/// A part of the login, driven by `LoginMgr`.
class ILoginModule : public Tracked {
public:
    virtual void Init() = 0;
    virtual void Release() = 0;
    virtual void Run() {}
    virtual void Logout() {}
};

}  // namespace wm
