#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace wm::bench {

/// Runs the program's benchmarks, then `end`, which ends what they shared. A game kept in a static would end
/// after the statics that its ending uses (a window's layout, read again at the logout, needs them).
int RunBenchmarks(int argc, char** argv, const std::function<void()>& end);

/// What every benchmark of a program shares, made at its first use and ended by `RunBenchmarks`.
template <class Game>
class SharedGame {
public:
    /// `made` goes to the game's constructor, when this is its first use.
    template <class... Made>
    Game& Get(Made&&... made) {
        if (!game) {
            game = std::make_unique<Game>(std::forward<Made>(made)...);
        }
        return *game;
    }

    void End() { game.reset(); }

private:
    std::unique_ptr<Game> game;
};

}  // namespace wm::bench
