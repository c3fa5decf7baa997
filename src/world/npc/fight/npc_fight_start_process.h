#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"

namespace wm {

class NpcObject;

/// Stops the player, and turns the player and the NPC to face each other.
void FaceEachOther(const Ref<NpcObject>& npcObject);

/// The eye-meet show: music, the exclamation mark, a short pause, the NPC's fight lines. The NPC stands still
/// from construction to the end of its lines, and the finish action runs once.
class NpcFightStartProcess : public Tracked {
public:
    NpcFightStartProcess(Ref<NpcObject> npcObject, Action<> onFinishedAction);

    /// Keeps itself alive until the lines are read. Needs a `MakeRef`.
    void Handle();

private:
    void OnMarkFinished();
    void OnTalkFinished();

    Ref<NpcObject> npcObject;
    Action<> onFinishedAction;
};

}  // namespace wm
