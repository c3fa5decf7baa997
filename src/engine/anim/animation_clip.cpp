/*
 * Keeps keyed values over time and reads them back at a given second. Add validates a track before
 * it joins a clip, so Sample may index the keys without checks of its own. The track's ease shapes
 * the way between two keys, and quaternions are blended by BlendRotations.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace wm {

void AnimationTrack::Validate() const {
    if (times.empty() || times.size() != values.size()) {
        throw Error("A track needs one value for each of its times");
    }
    const bool finite = std::ranges::all_of(times, [](float time) { return std::isfinite(time); }) &&
                        std::ranges::all_of(values, [](Vec4 v) { return std::isfinite(glm::dot(v, v)); });
    if (!finite || !std::ranges::is_sorted(times)) {
        throw Error("A track's keys must be finite and in order of time");
    }
}

Vec4 AnimationTrack::Sample(float seconds) const {
    // The first key later than `seconds`: at 1, the times 0, 1, 1, 2 give 3, so the later twin
    // counts and the span divided by below is above zero.
    const std::size_t next = std::ranges::upper_bound(times, seconds) - times.begin();
    if (next == 0) {
        return values.front();
    }
    const Vec4& from = values[next - 1];
    if (next == times.size() || ease == TrackEase::Step || from == values[next]) {
        return from;
    }
    float t = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    if (ease == TrackEase::Smooth) {
        t = t * t * (3 - 2 * t);
    }
    return property == TrackProperty::Rotation ? BlendRotations(from, values[next], t)
                                               : glm::mix(from, values[next], t);
}

void AnimationClip::Add(AnimationTrack track) {
    track.Validate();
    length = std::max(length, track.times.back());
    tracks.push_back(std::move(track));
}

Vec4 BlendRotations(Vec4 from, Vec4 to, float t) {
    // A quaternion and its negative are the same rotation, so the flip takes the shorter arc.
    const Vec4 blended = glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t);
    const float length = glm::length(blended);
    return length > 0 ? blended / length : Vec4(0, 0, 0, 1);
}

}  // namespace wm
