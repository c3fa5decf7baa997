#pragma once

namespace wm {

/// The battle's speed level, 1 to 3, which the main and the hunting window share.
class FightSpeed {
public:
    using Factors = std::array<float, 3>;

    /// Sets the time scale, and gives the level that the player really gets.
    static int Apply(int level, const Factors& factors, bool isSave);
    static int Next(int level);
    static int Saved();
    static bool HasTopLevel();
};

}  // namespace wm
