/*
 * Holds the time of the current frame, which BeginFrame moves on, and a calendar that can be
 * detached from the system's clock. RealtimeSinceStartup and WallClock read the system until
 * StepFrom is called; from then on they advance only by the seconds passed to BeginFrame. Frame
 * times are capped and scaled, while the stepped time takes those seconds whole.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "engine/base/clock_restart.h"
#include "engine/base/time_zone.h"

namespace wm {
namespace {

using Duration = std::chrono::duration<double>;

struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t count = 0;
};

// Atomic because other threads read the calendar clock.
struct SteppedClock {
    std::atomic<bool> inUse = false;
    std::atomic<double> elapsed = 0;
    std::atomic<double> epochSecondsAtZero = 0;
    std::atomic<std::int64_t> utcOffset = 0;
};

FrameClock frame;
SteppedClock stepped;
const auto startup = std::chrono::steady_clock::now();

}  // namespace

float Time::DeltaTime() {
    return frame.delta;
}

float Time::UnscaledDeltaTime() {
    return frame.unscaledDelta;
}

double Time::Now() {
    return frame.now;
}

double Time::UnscaledNow() {
    return frame.unscaledNow;
}

double Time::RealtimeSinceStartup() {
    return stepped.inUse ? stepped.elapsed.load()
                         : Duration(std::chrono::steady_clock::now() - startup).count();
}

std::int64_t Time::FrameCount() {
    return frame.count;
}

float Time::TimeScale() {
    return frame.scale;
}

void Time::SetTimeScale(float scale) {
    constexpr float kHighestScale = 100;
    // Zero, negative values and not-a-number all give 0, which stops scaled time; 250 gives 100.
    frame.scale = scale > 0 ? std::min(scale, kHighestScale) : 0;
}

void Time::BeginFrame(double realSeconds) {
    ++frame.count;
    frame.unscaledDelta = std::min(static_cast<float>(realSeconds), kLongestFrame);
    frame.delta = frame.unscaledDelta * frame.scale;
    frame.unscaledNow += frame.unscaledDelta;
    frame.now += frame.delta;
    // Counted even before StepFrom is called, which allows for what has already run up.
    stepped.elapsed += realSeconds;
}

// The frame count goes on: what waits for a later frame must not wait for ever.
void Time::Restart() {
    // Puts the scale back to 1 as well, and leaves the stepped clock alone.
    frame = {.count = frame.count};
}

WallClock::TimePoint WallClock::Now() {
    using std::chrono::milliseconds;
    if (stepped.inUse) {
        // A sum of doubles can fall just short of a whole millisecond, and rounding down would
        // then lose one.
        return TimePoint(
            std::chrono::round<milliseconds>(Duration(stepped.epochSecondsAtZero + stepped.elapsed)));
    }
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds WallClock::UtcOffset() {
    return UtcOffsetAt(std::time(nullptr));
}

std::chrono::seconds WallClock::UtcOffsetAt(std::int64_t unixSeconds) {
    if (stepped.inUse) {
        return std::chrono::seconds(stepped.utcOffset.load());
    }
    const std::time_t moment = unixSeconds;
    std::tm local{};
    localtime_r(&moment, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::StepFrom(TimePoint now, std::chrono::seconds utcOffset) {
    // With 5 seconds elapsed and a wanted time of 1000, zero lies at 995; two seconds later the
    // clock reads 1002.
    stepped.epochSecondsAtZero = Duration(now.time_since_epoch()).count() - stepped.elapsed;
    stepped.utcOffset = utcOffset.count();
    // Set last, so that a thread that sees the stepped clock in use also sees its start and
    // offset.
    stepped.inUse = true;
}

}  // namespace wm
