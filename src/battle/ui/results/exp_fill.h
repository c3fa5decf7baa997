#pragma once

#include <cstdint>

#include "engine/base/list.h"

namespace wm {

class FightRoom;

/// A pet's experience on its way from one level and amount to another, as a bar shows it. Where the curve
/// has no entry for a level, and at the top level, it jumps to the end.
class ExpFill {
public:
    struct Point {
        bool operator==(const Point&) const = default;

        std::uint32_t level = 0;
        std::uint32_t exp = 0;
    };

    /// What a species needs to leave each level; empty when the tables do not say.
    static List<std::uint32_t> CurveOf(std::uint32_t petCfgId);
    static void PlayLevelUpSounds(const FightRoom& room);

    ExpFill(List<std::uint32_t> curve, Point from, Point to);

    /// Gains one level at most, and tells whether it did.
    bool Advance(float seconds);
    bool IsDone() const;

    std::uint32_t Level() const { return curLv; }

    /// How full the bar is; full where there is no level to reach.
    float Share() const;

    /// The experience gained in a second.
    float Speed() const;

    /// Whether most of a level, or more, is still to come.
    bool IsLongGain() const;

private:
    /// To leave the current level; 0 when it cannot be left.
    float Needed() const;

    List<std::uint32_t> curve;
    std::uint32_t curLv;
    std::uint32_t toLv;
    std::uint32_t changeLv;
    float curExp;
    float toExp;
};

}  // namespace wm
