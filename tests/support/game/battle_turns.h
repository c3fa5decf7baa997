#pragma once

#include <functional>
#include <string_view>

namespace wm::test {

class Harness;

/// Fights the battle that is on with the second skill, sending in the next pet after a faint, until
/// `isOver`. Each turn has `patienceSeconds` of its own, so a long battle is fought to its end, while a turn
/// that never comes fails with the texts on the screen.
void FightTurnByTurn(Harness& harness, std::string_view what, const std::function<bool()>& isOver,
                     float patienceSeconds);

}  // namespace wm::test
