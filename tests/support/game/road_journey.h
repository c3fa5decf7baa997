#pragma once

#include <functional>
#include <initializer_list>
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

    /// Raises the role to the level of a league hub's mode (the arena's 20, the league's 22), gives it
    /// level-30 pets of these species, and opens the hub from the HUD.
    void OpenLeagueHub(int level, std::initializer_list<int> species);

    /// Opens the trainers' challenges and their door from the HUD's challenge menu, whose door the script
    /// library opens, up to the trainers' map with Kestrel listed.
    void OpenTrainersDoor();

    /// In the formation window, takes the first pets listed.
    void PickFormation(int pets);

private:
    bool TryMove(const Move& move);
    Handle<Node> FindCloseButton();
    Handle<Node> FindCloseButtonBelow(const Handle<Node>& node);
};

}  // namespace wm::test
