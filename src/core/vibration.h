#pragma once

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

/// Shakes the camera on its node along a decaying sine, and then puts it back. A rotation amount is added to
/// the x, y and z parts of the rotation's quaternion.
class Vibration : public Component {
public:
    /// With the starting values below.
    void StartShaking();

    /// `finished` runs shortly after the last of the 1 + `loopTimes` runs.
    void StartShaking(Vec3 shakeDistance, Vec3 rotationAmount, float speed, float diminish, int numOfShakes,
                      bool updateRealTime, bool random, int loopTimes, Action<> finished = {});

    void StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                            float maxRotationAmount, bool updateRealTime);

    /// Leaves the camera where it is.
    void StopShaking() { shakeTask.Stop(); }

    /// A boss's fall does not shake the camera.
    void StartBossDeathShaking() {}

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    bool vibrateOnAwake = true;
    Vec3 startingShakeDistance;
    Vec3 startingRotationAmount;

    /// Radians of phase a second.
    float shakeSpeed = 60;

    /// What each full swing leaves of the amplitudes.
    float decreaseMultiplier = 0.5F;
    int numberOfShakes = 8;
    bool shakeContinuous = false;

    /// The amplitude of the orthographic size.
    float sizeLerp = 0.2F;

    /// The runs still to come after the current one.
    int shakeLoopTimes = 10;
    bool shakeRealTime = false;
    bool shakeRandom = false;

    /// Set it to start a shake in the next frame.
    bool isShake = false;

    /// Starting values that a layout may keep beside its own; the shake reads none of them. In files:
    /// "vibrateOnAwake, distance x y z, rotation x y z w, speed, multiplier, shakes, continuous" without the
    /// commas, and ";" between presets.
    struct Preset {
        bool vibrateOnAwake = true;
        Vec3 startingShakeDistance;
        Quat startingRotationAmount{0, 0, 0, 0};
        float shakeSpeed = 60;
        float decreaseMultiplier = 0.5F;
        int numberOfShakes = 8;
        bool shakeContinuous = false;
    };

    List<Preset> presets;
    int presetToUse = 0;

private:
    // The values of the shake in progress.
    struct Swing {
        Vec3 actualStartingShakeDistance;
        Vec3 actualStartingRotationAmount;
        float actualShakeSpeed;
        float actualDecreaseMultiplier;
        int actualNumberOfShakes;
    };

    void Begin(Swing swing);
    Task Shake(Swing swing);
    Task RunOnce(Swing swing);
    void Decay(Swing& swing) const;
    void WeakenForNextRun(Swing& swing);
    double Now() const;

    TaskHandle shakeTask;
    Action<> finishedAction;
};

}  // namespace wm
