#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace wm {

/// Makes its node survive scene loads.
class DontDestoryOnLoad : public Component {
public:
    void Awake() override;
};

/// Destroys its node a while after it starts.
class DelayDestroy : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnDestroy() override { onDestroy(); }

    /// Scaled seconds.
    float duration = 1;
    Action<> onDestroy;
};

}  // namespace wm
