#pragma once

#include "engine/base/ref.h"

namespace wm {

struct QuestInfo;

class QuestTool {
public:
    /// Starts the quest's first open fight; after an accept, only one against the giver itself.
    static void HandleFight(Ref<QuestInfo> quest, bool isAcceptQuest);

    /// For a quest the player taps: opens the window that a share, rune or open-window target needs, or
    /// else walks there.
    static void GotoQuestTarget(const Ref<QuestInfo>& quest);
};

}  // namespace wm
