/*
 * Stateless helpers for tolerant comparison, rounding, node copying, random picks and rolling
 * numbers. The two NumberChangeInterval overloads are coroutines that report a value, wait, and go
 * on until the end value is reached or the amount is used up.
 */
#include "core/game_tool.h"

#include <algorithm>
#include <cmath>

#include "core/lifetime_components.h"
#include "engine/base/checked.h"
#include "engine/base/random.h"

namespace wm {
namespace {

constexpr float kTolerance = 0.01F;
constexpr double kHundredths = 100;
constexpr float kRollTick = 0.02F;
constexpr float kSecondsPerStep = 0.15F;
constexpr Color kLackingColor{1, 0, 0, 1};

}  // namespace

bool GameTool::FloatEquare(float a, float b) {
    return std::abs(a - b) < kTolerance;
}

bool GameTool::FloatLarge(float a, float b) {
    return a - b > kTolerance;
}

double GameTool::RoundToHundredths(double value) {
    // Scales, rounds and scales back: 0.125 becomes 12.5, then 13, then 0.13.
    return std::round(value * kHundredths) / kHundredths;
}

Vec3 GameTool::GetVector3(Vec3 vector) {
    return {RoundToHundredths(vector.x), RoundToHundredths(vector.y), RoundToHundredths(vector.z)};
}

void GameTool::SetTransformPosition(Handle<Node> node, Vec3 position) {
    node->SetPosition(GetVector3(position));
}

Handle<Node> GameTool::AddChild(Handle<Node> parent, Handle<Node> original) {
    if (!original) {
        return nullptr;
    }
    const Handle<Node> copy = original->Clone(parent);
    if (copy && parent) {
        // Clears whatever placement the copy has, so it sits at the parent's origin, unrotated and
        // at scale 1.
        copy->SetLocalTransform(Vec3(), Quat(), Vec3(1));
        copy->SetLayer(parent->Layer());
    }
    return copy;
}

void GameTool::DontDestroyChildOnLoad(Handle<Node> node) {
    node->Root()->GetOrAdd<DontDestoryOnLoad>();
}

Color GameTool::GetNeedCountLabelColor(std::int64_t needed, std::int64_t owned) {
    return owned < needed ? kLackingColor : Color();
}

int GameTool::GetListValueByRandom(const List<int>& values) {
    if (values.Count() == 1) {
        return values[0];
    }
    return values[Random::Range(0, values.Count())];
}

Task GameTool::NumberChangeInterval(int start, int target, float duration, Action<int> onValue,
                                    Action<> onFinish) {
    if (start == target || duration <= 0) {
        co_return;
    }
    // From 0 to 100 with a duration of 2, the step is 1 and each wait 0.04 seconds, so 100 steps
    // take 4 seconds. The difference is taken in 64 bits because two distant ints would overflow.
    const float step = static_cast<float>(std::int64_t{target} - start) / duration * kRollTick;
    // A float would swallow a small step on a large number, and the roll would never end.
    double value = start;
    for (bool reached = false; !reached;) {
        value += step;
        const int shown = Truncate(value);
        // The test follows the direction of the roll, and a step past the end is reported as
        // exactly the target.
        reached = start < target ? shown >= target : shown <= target;
        onValue(reached ? target : shown);
        co_await Seconds(duration * kRollTick);
    }
    onFinish();
}

Task GameTool::NumberChangeInterval(int cap, int start, int amount, int largestStep, Action<int> onValue,
                                    Action<> onFinish) {
    int value = start;
    while (amount > 0) {
        // At least 1, or a largestStep of zero would never use up the amount.
        const int step = std::clamp(largestStep, 1, amount);
        const bool overflows = std::int64_t{value} + step > cap;
        // With cap 100, start 95, amount 20 and steps of 10, the first sum of 105 passes the cap,
        // so 100 is shown and the rest of the amount is dropped.
        value = overflows ? cap : value + step;
        amount = overflows ? 0 : amount - step;
        onValue(value);
        // The last value gets a pause before onFinish only when it is the cap.
        if (amount > 0 || value == cap) {
            co_await Seconds(kSecondsPerStep);
        }
    }
    onFinish();
}

}  // namespace wm
