/*
 * Turns progress into a share of the way, by a named ease or by a smooth line through keys. A
 * curve without keys uses its ease; one with keys uses a cubic between the two keys around the
 * progress. The constructor's check on the keys is what lets `Evaluate` and `SlopeAt` index and
 * divide without checks of their own.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/fields.h"

namespace wm {
namespace {

constexpr float kOvershoot = 1.7F;
constexpr float kPi = std::numbers::pi_v<float>;

// Runs from 0 to 1 but is below zero until t is about 0.63; at 0.5 it gives -0.0875.
float DrawBack(float t) {
    return t * t * (t + kOvershoot * (t - 1));
}

// A fall, then hops that are each half as long and a quarter as high as the one before.
float Bounce(float t) {
    // The fall lasts 1 and the hops 1, 0.5 and 0.25, which makes 2.75.
    constexpr float kFallsInAll = 2.75F;
    float time = t * kFallsInAll;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    for (const float half : {0.5F, 0.25F, 0.125F}) {
        if (time < 2 * half) {
            // A parabola that is 1 at both ends of the hop and lowest in the middle, at 1 - half *
            // half: 0.75 for the first hop.
            return 1 - time * (2 * half - time);
        }
        time -= 2 * half;
    }
    return 1;
}

// The cosine is 1 at the start, giving 0, and the power fades the swings to nothing at 1. The
// first peak, near t = 1/6, reaches about 1.48.
float Wobble(float t) {
    constexpr float kHalfSwings = 6;
    return 1 - std::pow(1 - t, 4.0F) * std::cos(t * kHalfSwings * kPi);
}

float EvaluateEase(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - rest * rest;
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::InBack:
            return DrawBack(t);
        case Ease::OutBack:
            return 1 - DrawBack(rest);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::OutElastic:
            return Wobble(t);
    }
    return t;
}

}  // namespace

Curve::Curve(std::vector<Vec2> points) : keys(std::move(points)) {
    // Equal neighbours are refused too, since they would make a span of zero to divide by.
    const auto outOfOrder = [](Vec2 a, Vec2 b) { return !(a.x < b.x); };
    if (keys.size() < 2 || std::ranges::adjacent_find(keys, outOfOrder) != keys.end()) {
        throw Error("A curve needs two or more keys in rising order");
    }
}

float Curve::Evaluate(float progress) const {
    if (keys.empty()) {
        return EvaluateEase(ease, Clamp01(progress));
    }
    // Outside the keys the end values hold. The clamp also stops the search below at the last key.
    const float t = std::clamp(Clamp01(progress), keys.front().x, keys.back().x);
    std::size_t next = 1;
    while (keys[next].x < t) {
        ++next;
    }
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float along = (t - from.x) / span;
    const float rest = 1 - along;
    // Adds the slopes at both keys and vanishes at the keys themselves. With keys "0 0; 0.6 1.2; 1
    // 1", progress 0.3 is halfway to 1.2: 0.6 plus a bend of 0.15 gives 0.75.
    const float bend = span * along * rest * (rest * SlopeAt(next - 1) - along * SlopeAt(next));
    return glm::mix(from.y, to.y, EvaluateEase(Ease::InOut, along)) + bend;
}

// Level at peaks and on plateaus, so that the line does not swing past its keys.
float Curve::SlopeAt(std::size_t key) const {
    const auto slopeAfter = [this](std::size_t index) {
        const Vec2 step = keys[index + 1] - keys[index];
        return step.y / step.x;
    };
    // An end key has one neighbour, so both slopes come from the same step.
    const float before = slopeAfter(key == 0 ? 0 : key - 1);
    const float after = slopeAfter(std::min(key, keys.size() - 2));
    // The harmonic mean leans to the gentler slope: 1 and 3 give 1.5. The sign test also keeps the
    // divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void ParseField(std::string_view text, const FieldContext& context, Curve& value) {
    if (Contains(text, ";")) {
        List<Vec2> keys;
        ParseField(text, context, keys);
        value = Curve(keys.Items());
    } else {
        value = static_cast<Ease>(ParseEnumField(text, EnumTableOf<Ease>()));
    }
}

}  // namespace wm
