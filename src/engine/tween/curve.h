#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wm {

struct FieldContext;

enum class Ease : int {
    Linear,
    In,
    Out,
    InOut,
    OutCubic,
    /// Draws back a little before it sets off.
    InBack,
    /// Overshoots a little and settles.
    OutBack,
    OutBounce,
    OutElastic,
};

/// Maps progress from 0 to 1 to the share of the way covered: an ease, or a smooth line through keys.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : ease(ease) {}

    /// Each key is (progress, value). Throws unless there are two or more, with rising progress.
    explicit Curve(std::vector<Vec2> keys);

    /// Clamps `progress` to 0..1. The result may leave that range.
    float Evaluate(float progress) const;

private:
    float SlopeAt(std::size_t key) const;

    Ease ease = Ease::Linear;
    std::vector<Vec2> keys;
};

/// The name of an ease, or keys such as "0 0; 0.6 1.2; 1 1".
void ParseField(std::string_view text, const FieldContext& context, Curve& value);

}  // namespace wm
