#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Flashes a model three times, through the `PetColor` of its node.
class PetTwinkle : public Component {
public:
    static constexpr float SHOW_TIME_INTERVAL = 0.06F;
    static constexpr int SHOW_COUNT = 3;

    /// Replaces a running flash, whose callback is dropped.
    void Handle(Color flashColor, Action<> onFinished);
    void Reset();

    void Update() override;

private:
    void SwitchState();
    void Tint(Color tint);

    Color color{0, 0, 0, 1};
    bool isFinished = true;
    int curCount = 0;
    bool isBlack = false;
    double nextTime = 0;
    Action<> OnFinishedAction;
};

}  // namespace wm
