#pragma once

#include "engine/scene/component.h"

namespace wm {

/// Delays the active particle systems on and below its node. Fields: delayTime.
class ParticleDelay : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    float delayTime = 0;
};

/// Plays its node's animation a while after each time it is enabled. Fields: delayTime.
class AnimationDelay : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    void PlayAnimation();

    float delayTime = 0;
    float countTime = 0;
    bool isStart = false;
};

}  // namespace wm
