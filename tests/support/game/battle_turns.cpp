#include "support/game/battle_turns.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "support/harness.h"

namespace wm::test {
namespace {

constexpr char kSkill[] = "FightUI/SkillContainer/Skill2";
constexpr char kNextPet[] = "FightPetDeathSelectUI/SwitchButton";
/// Far more than any battle of the sample game takes; one that goes on past it would never end.
constexpr int kMostTurns = 200;

void WaitUntil(Harness& harness, std::string_view what, const std::function<bool()>& condition,
               float patienceSeconds) {
    if (!harness.RunUntil(condition, patienceSeconds)) {
        throw Error(
            Format("Waited in vain for {0}. On the screen: {1}", what, Join(harness.VisibleTexts(), " | ")));
    }
}

/// A turn is taken once the control that was tapped has gone; until then it is tapped in every frame.
void TakeTurn(Harness& harness, std::string_view what, const std::function<bool()>& isOver,
              float patienceSeconds) {
    const char* tapped = nullptr;
    WaitUntil(
        harness, what,
        [&] {
            for (const char* control : {kSkill, kNextPet}) {
                if (harness.IsShown(control)) {
                    harness.Tap(control);
                    tapped = control;
                    break;
                }
            }
            return isOver() || (tapped && !harness.IsShown(tapped));
        },
        patienceSeconds);
}

}  // namespace

void FightTurnByTurn(Harness& harness, std::string_view what, const std::function<bool()>& isOver,
                     float patienceSeconds) {
    for (int turn = 1; turn <= kMostTurns; ++turn) {
        TakeTurn(harness, Format("turn {0} of the battle, or {1}", turn, what), isOver, patienceSeconds);
        if (isOver()) {
            return;
        }
    }
    throw Error(Format("No {0} after {1} turns of the battle", what, kMostTurns));
}

}  // namespace wm::test
