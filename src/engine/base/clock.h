#pragma once

#include <chrono>
#include <cstdint>

namespace wm {

/// The frame clock, in seconds. "Scaled" values follow the time scale.
namespace Time {

inline constexpr float kFixedStep = 0.02F;

/// A longer frame counts as this long, so that a stall does not make everything jump.
inline constexpr float kLongestFrame = 1.0F / 3;

float DeltaTime();
float UnscaledDeltaTime();

/// Time at the start of this frame, since the first frame.
double Now();
double UnscaledNow();

/// Real time since start-up, stalls included.
double RealtimeSinceStartup();

std::int64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);

/// Begins a frame, `realSeconds` after the previous one. Only the main loop calls it.
void BeginFrame(double realSeconds);

}  // namespace Time

/// The device's calendar clock.
namespace WallClock {

using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

TimePoint Now();

/// What local time is ahead of UTC.
std::chrono::seconds UtcOffset();

/// Detaches the real-time and calendar clocks from the device: from now on only frames advance them.
/// Calling it again sets the calendar clock, as a user might.
void StepFrom(TimePoint now, std::chrono::seconds utcOffset = {});

}  // namespace WallClock

}  // namespace wm
