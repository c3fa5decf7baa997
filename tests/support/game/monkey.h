#pragma once

#include <random>
#include <string>

#include "engine/gui/controls/button.h"
#include "support/game/journey.h"

namespace wm::test {

/// A player who taps, swipes and presses keys at random, and who can find the way back to the world.
class Monkey : public Journey {
protected:
    /// One random action, and a few frames after it.
    void Act();

    /// The trainer card's log-out is a way out of the world too; the monkey takes the road back in.
    void LogInAgain();

    bool IsInTheWorld() const;

    /// The account window of the login, which a log-out leads to.
    bool IsAtTheLogin() const;

    /// A way out may start a battle, such as a league match found meanwhile; the monkey fights it.
    bool IsInTheWorldOrAFight() const;

    /// As a player would: the front window's way out, again and again, and the login again when it comes up
    /// on the way, as after the trainer card's log-out. False when there is none to touch.
    bool WalkBackToTheWorld();

    /// The ways out that `WalkBackToTheWorld` took, for a failure.
    List<std::string> stepsBack;

    static std::string OpenWindows();

    /// Every way out that the open windows hold, and whether it is switched on, for a failure.
    static std::string WindowsWaysOut();

    /// What keeps each way out from the touch, for a failure.
    std::string CoveredWaysOut();

    /// Only a control that a touch reaches counts, so a cover's way out comes before the window's below.
    Handle<Button> FrontWayOut();

    std::mt19937 random{1};

private:
    /// A window that a battle's end brings back shows its way out only once it has come in; the world or the
    /// login may come instead, and then there is none.
    Handle<Button> AwaitWayOut();

    List<Handle<Button>> ActiveButtons();
    List<Handle<Button>> WaysOut(std::string_view name);

    int Pick(int count);
    Vec2 AnyPoint();

    /// Each control that a few random points hit is as likely as any other, whatever its size.
    Vec2 PointOnAControl();

    void Swipe(Vec2 from, Vec2 to);
};

}  // namespace wm::test
