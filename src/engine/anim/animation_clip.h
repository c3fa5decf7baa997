#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace wm {

enum class TrackProperty : int { Position, Rotation, EulerAngles, Scale, Field };
enum class TrackEase : int { Smooth, Linear, Step };

/// The keys of one property of one node. A rotation is a quaternion's x, y, z and w.
struct AnimationTrack {
    /// Throws unless there are keys, all finite and in order of time.
    void Validate() const;

    /// Holds the first and the last value outside the keys.
    Vec4 Sample(float seconds) const;

    /// From the animator's node.
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::string field;
    TrackEase ease = TrackEase::Linear;
    std::vector<float> times;
    std::vector<Vec4> values;
};

struct AnimationClip {
    /// Validates the track, and lengthens the clip to its last key.
    void Add(AnimationTrack track);

    std::string name;
    float length = 0;
    std::vector<AnimationTrack> tracks;
};

/// Blends two quaternions the short way round.
Vec4 BlendRotations(Vec4 from, Vec4 to, float t);

}  // namespace wm
