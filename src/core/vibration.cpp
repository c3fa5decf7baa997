/*
 * Shakes a node, and the size of its camera if it has one, along a sine wave that weakens from
 * swing to swing. Every way of starting fills a `Swing` and hands it to `Begin`, which replaces
 * the running task with a new one. That task plays one run, then one more for each loop, weakening
 * the start values in between. Within a run, each full wave ends with a decay, and the resting
 * pose is put back at the end. The loop count and the camera strength live in the component, so
 * they change as the task runs.
 */
#include "core/vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// One whole period of the sine, in radians.
constexpr float kFullSwing = 2 * std::numbers::pi_v<float>;
constexpr float kFinishDelay = 0.1F;

// How far a random shake strays from the starting values.
constexpr float kLeastFactor = 0.8F;
constexpr float kMostFactor = 1.2F;
constexpr int kSwingSpread = 2;

// While this many runs remain, the shake does not weaken below `kPivotDistance`; then it stays below that.
constexpr int kStrongRuns = 10;
// Applied to each axis on its own.
constexpr float kPivotDistance = 0.3F;
constexpr float kDistanceKept = 0.95F;
constexpr float kSizeKept = 0.9F;
constexpr float kLeastSize = 0.1F;
constexpr float kJitterPerRun = 0.125F;
constexpr float kLeastJitter = 0.1F;

// Draws each axis separately, so the direction is random as well as the length.
Vec3 RandomVector(float low, float high) {
    return {Random::Range(low, high), Random::Range(low, high), Random::Range(low, high)};
}

}  // namespace

WM_COMPONENT(Vibration);

// Reads a preset from one line of words: the awake flag, three for the distance, four for the
// rotation, then speed, multiplier, number of shakes and the continuous flag.
static void ParseField(std::string_view text, const FieldContext& context, Vibration::Preset& preset) {
    constexpr int kWords = 12;
    const List<std::string> words = SplitNonEmpty(text, " ");
    // Empty pieces are already dropped, so repeated blanks do not shift the values.
    if (words.Count() != kWords) {
        throw Error(Format("a preset needs {0} values, not {1}", kWords, words.Count()));
    }
    ParseField(words[0], context, preset.vibrateOnAwake);
    ParseField(Join({words[1], words[2], words[3]}, " "), context, preset.startingShakeDistance);
    Vec4 rotation;
    ParseField(Join({words[4], words[5], words[6], words[7]}, " "), context, rotation);
    // The quaternion's constructor takes w first, unlike the vector that was just read.
    preset.startingRotationAmount = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
    ParseField(words[8], context, preset.shakeSpeed);
    ParseField(words[9], context, preset.decreaseMultiplier);
    ParseField(words[10], context, preset.numberOfShakes);
    ParseField(words[11], context, preset.shakeContinuous);
}

void Vibration::Describe(Fields& fields) {
    fields.Add("vibrateOnAwake", vibrateOnAwake);
    fields.Add("startingShakeDistance", startingShakeDistance);
    fields.Add("startingRotationAmount", startingRotationAmount);
    fields.Add("shakeSpeed", shakeSpeed);
    fields.Add("decreaseMultiplier", decreaseMultiplier);
    fields.Add("numberOfShakes", numberOfShakes);
    fields.Add("shakeContinuous", shakeContinuous);
    fields.Add("sizeLerp", sizeLerp);
    fields.Add("shakeLoopTimes", shakeLoopTimes);
    fields.Add("shakeRealTime", shakeRealTime);
    fields.Add("shakeRandom", shakeRandom);
    fields.Add("presets", presets);
    fields.Add("presetToUse", presetToUse);
}

void Vibration::Awake() {
    if (vibrateOnAwake) {
        StartShaking();
    }
}

void Vibration::Update() {
    // The flag is cleared as it is read, so setting it once starts one shake rather than
    // restarting it every frame.
    if (std::exchange(isShake, false)) {
        StartShaking();
    }
}

void Vibration::StartShaking() {
    Begin({startingShakeDistance, startingRotationAmount, shakeSpeed, decreaseMultiplier, numberOfShakes});
}

// The loop count, clock choice and randomness are stored in the component and also apply to later
// starts that do not set them. The distance, rotation, speed, multiplier and count go only into
// the swing and leave the fields as they were.
void Vibration::StartShaking(Vec3 shakeDistance, Vec3 rotationAmount, float speed, float diminish,
                             int numOfShakes, bool updateRealTime, bool random, int loopTimes,
                             Action<> finished) {
    finishedAction = std::move(finished);
    shakeLoopTimes = loopTimes;
    shakeRealTime = updateRealTime;
    shakeRandom = random;
    Begin({shakeDistance, rotationAmount, speed, diminish, numOfShakes});
}

// Only the clock choice is stored. The loop count and `shakeRandom` keep whatever values they
// have, and the speed, multiplier and count vary around the component's own fields.
void Vibration::StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                                   float maxRotationAmount, bool updateRealTime) {
    shakeRealTime = updateRealTime;
    Begin({.actualStartingShakeDistance = RandomVector(minDistance, maxDistance),
           .actualStartingRotationAmount = RandomVector(minRotationAmount, maxRotationAmount),
           .actualShakeSpeed = shakeSpeed * Random::Range(kLeastFactor, kMostFactor),
           .actualDecreaseMultiplier = decreaseMultiplier * Random::Range(kLeastFactor, kMostFactor),
           .actualNumberOfShakes = numberOfShakes + Random::Range(-kSwingSpread, kSwingSpread)});
}

// The old shake is stopped first, as two tasks would both write the node's pose. The swing is
// passed by value, so the task owns its copy.
void Vibration::Begin(Swing swing) {
    StopShaking();
    shakeTask = StartTask(Shake(swing));
}

// The first run does not use up a loop, so a loop count of 3 gives four runs.
Task Vibration::Shake(Swing swing) {
    co_await RunOnce(swing);
    while (shakeLoopTimes > 0) {
        co_await NextFrame();
        WeakenForNextRun(swing);
        // The run decays its own copy of the swing. The next one therefore starts from the values
        // kept here, which only `WeakenForNextRun` reduces.
        co_await RunOnce(swing);
    }
    // Taking the action out of the field keeps a later shake from calling it again.
    CoDelegator::DelaySecondsAction(kFinishDelay, std::exchange(finishedAction, {}));
}

Task Vibration::RunOnce(Swing swing) {
    const Handle<Camera> camera = node->Get<Camera>();
    // Each frame's pose is computed from these resting values rather than from the previous frame,
    // so the offsets do not add up.
    const Vec3 originalPosition = node->LocalPosition();
    const Quat originalRotation = node->LocalRotation();
    const float originalCameraSize = camera ? camera->orthographicSize : 0;
    double swingStart = Now();
    // With no shakes left and `shakeContinuous` off, the loop is skipped and the pose is put back
    // without waiting a frame. The flag is read every frame, so it can also be changed during a
    // run.
    while (swing.actualNumberOfShakes > 0 || shakeContinuous) {
        // The times are subtracted as `double` and only the short difference is narrowed, which
        // keeps small steps exact even when the clock reads high.
        const float phase = static_cast<float>(Now() - swingStart) * swing.actualShakeSpeed;
        const float wave = std::sin(phase);
        node->SetLocalPosition(originalPosition + swing.actualStartingShakeDistance * wave);
        // Adding a quaternion with a zero w and normalising the sum tilts the node slightly about
        // the amount's axis, and is no tilt at all when the wave is 0.
        node->SetLocalRotation(
            glm::normalize(originalRotation + Quat(0, swing.actualStartingRotationAmount * wave)));
        // The loop count is lowered before each repeat, so the last run has 0 here and leaves the
        // camera size alone. Unlike the pose, the size adds up from frame to frame: it grows in
        // the first half of the wave and shrinks in the second.
        if (camera && shakeLoopTimes > 0) {
            camera->orthographicSize += wave * sizeLerp;
        }
        // At a speed of 20 a swing takes about 0.31 seconds. Restarting the clock begins the next
        // one near phase 0, where the offset is small, so the weaker amplitude causes no visible
        // jump.
        if (phase > kFullSwing) {
            swingStart = Now();
            Decay(swing);
        }
        co_await NextFrame();
    }
    // The scale is read now rather than at the start, so a change made to it during the run is
    // kept.
    node->SetLocalTransform(originalPosition, originalRotation, node->LocalScale());
    if (camera) {
        camera->orthographicSize = originalCameraSize;
    }
}

void Vibration::Decay(Swing& swing) const {
    swing.actualStartingShakeDistance *= swing.actualDecreaseMultiplier;
    swing.actualStartingRotationAmount *= swing.actualDecreaseMultiplier;
    --swing.actualNumberOfShakes;
    if (shakeRandom) {
        // The jitter shrinks with the loops that remain: 10 or more give 0.125 * 10 + 0.1 = 1.35,
        // and 0 gives 0.1.
        const float jitter =
            kJitterPerRun * static_cast<float>(std::min(shakeLoopTimes, kStrongRuns)) + kLeastJitter;
        swing.actualStartingShakeDistance =
            glm::abs(swing.actualStartingShakeDistance) + RandomVector(-jitter, jitter);
    }
}

void Vibration::WeakenForNextRun(Swing& swing) {
    const Vec3 weaker = swing.actualStartingShakeDistance * kDistanceKept;
    // With 10 loops left, 0.4 becomes 0.38 but 0.2 is lifted to 0.3; with 9 left, 0.38 is cut to
    // 0.3. The count is lowered only at the end, so this choice sees the value from before.
    swing.actualStartingShakeDistance =
        shakeLoopTimes >= kStrongRuns ? glm::max(weaker, kPivotDistance) : glm::min(weaker, kPivotDistance);
    sizeLerp = std::max(sizeLerp * kSizeKept, kLeastSize);
    --shakeLoopTimes;
}

// Real time keeps the shake going at its own speed when the game's time is scaled. Only
// differences between two readings are used.
double Vibration::Now() const {
    return shakeRealTime ? Time::RealtimeSinceStartup() : Time::Now();
}

}  // namespace wm
