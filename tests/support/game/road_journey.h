#pragma once

#include <functional>
#include <string>

#include "engine/base/list.h"
#include "support/game/journey.h"

namespace wm::test {

/// What the player taps while it is on the screen; `when` narrows it further. A button is named by its path,
/// anything else by its text.
struct Move {
    std::string button;
    std::function<bool()> when = [] { return true; };
    /// Done in place of tapping `button`, whenever `when` holds: for what is in the world, not in a window.
    std::function<void()> act = nullptr;
};

/// A player who goes on along a road by taps: the common boxes are answered first, then the first of the
/// road's moves that can be made.
class RoadJourney : public Journey {
protected:
    void MakeMove(const List<Move>& roadMoves);

    /// The way forward that every player has: back to the world, out through the trainer card, and in again.
    void LogInAgain();

    /// Taps the open windows' close buttons until the world's HUD can be tapped.
    void CloseWindows();

private:
    bool TryMove(const Move& move);
    Handle<Node> FindCloseButton();
    Handle<Node> FindCloseButtonBelow(const Handle<Node>& node);
};

}  // namespace wm::test
