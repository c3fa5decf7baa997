// The steps of a journey along the quests: talks, and the windows that pop up on the way.
#include "engine/base/format.h"
#include "support/game/journey.h"

namespace wm::test {
namespace {

// Below the words of an NPC's talk, where a tap goes on.
constexpr Vec2 kBelowTheLines{0, -380};
constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";

}  // namespace

// Looks for the line before each tap, so no further tap goes out once it shows and the line stays
// on the screen.
void Journey::TalkUntil(std::string_view line) {
    WaitUntil(Format("the line \"{0}\"", line), [&] {
        if (Shows(line)) {
            return true;
        }
        if (IsShown("NpcTalkUI")) {
            TapAt(kBelowTheLines);
        }
        return false;
    });
}

void Journey::TalkToTheEnd() {
    WaitUntil("the end of the talk", [this] {
        if (IsShown("NpcTalkUI")) {
            TapAt(kBelowTheLines);
        }
        // Asked after the tap, so a talk that closes on it ends the wait in the same pass; with no
        // talk open the wait ends at once.
        return !IsShown("NpcTalkUI");
    });
}

void Journey::TalkUntilTheBattle() {
    WaitUntil("the battle", [this] {
        if (IsShown("NpcTalkUI")) {
            TapAt(kBelowTheLines);
        }
        return IsShown(kFirstSkill);
    });
}

void Journey::WaitOnTheRoad(std::string_view what, const std::function<bool()>& condition) {
    WaitUntil(what, [&] {
        // The pop-ups go first in each pass, since one may cover what the condition looks for.
        TapAwayPopUps();
        return condition();
    });
}

void Journey::WaitForHudControl(std::string_view what, const char* control) {
    // A control can be shown beneath these two windows, so both must be gone as well.
    WaitOnTheRoad(what,
                  [&] { return IsShown(control) && !IsShown("PlayerChangeLvUI") && !IsShown("FuncOpenUI"); });
}

void Journey::WaitForLine(std::string_view line) {
    WaitOnTheRoad(Format("the text \"{0}\"", line), [&] { return static_cast<bool>(Shows(line)); });
    Settle();
}

void Journey::WaitUntilSteadyOnScreen(const char* control) {
    constexpr int kSteadyFrames = 30;
    int steady = 0;
    WaitOnTheRoad(control, [&] {
        // One pass in which the control cannot be tapped starts the count over, so it takes 31
        // good passes in a row.
        steady = CanTap(control) ? steady + 1 : 0;
        return steady > kSteadyFrames;
    });
}

void Journey::TapAwayPopUps() {
    for (const char* away : {"PlayerChangeLvUI/BlurButton", "FuncOpenUI/BgContainer/BlurButton",
                             "RewardUI/BlurButton", "OpenGameADUI/BlurContainer/BlurButton"}) {
        // A pop-up that is shown but covered is left for a later pass.
        if (IsShown(away) && CanTap(away)) {
            Tap(away);
        }
    }
}

}  // namespace wm::test
