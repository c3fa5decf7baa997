#pragma once

#include "engine/base/tracked.h"

namespace wm {

/// One of the guide manager's modules.
class IGuideModule : public Tracked {
public:
    virtual ~IGuideModule() = default;
    virtual void Init() {}
    virtual void Run() {}
    virtual void Release() {}
    virtual bool IsGuiding() const { return false; }
};

}  // namespace wm
