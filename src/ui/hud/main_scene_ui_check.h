#pragma once

namespace wm {

/// Can keep the HUD hidden.
class IMainSceneUICheck {
public:
    virtual ~IMainSceneUICheck() = default;
    virtual bool IsCanOpenMainSceneUI() = 0;
};

}  // namespace wm
