#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"

namespace wm {

class NpcObject;
struct NpcEventTriggerConfig;

/// The forced talk of an NPC event: the eye-meet show without music, with the event's lines.
class NpcForceTalkProcess : public Tracked {
public:
    NpcForceTalkProcess(Ref<NpcObject> npcObject, Ref<NpcEventTriggerConfig> npcEvtTriggerCfg,
                        Action<> onFinishedAction);

    /// Keeps itself alive until the lines are read. Needs a `MakeRef`.
    void Handle();

private:
    void OnMarkFinished();
    void OnTalkFinished();

    Ref<NpcObject> npcObject;
    Ref<NpcEventTriggerConfig> npcEvtTriggerCfg;
    Action<> onFinishedAction;
};

}  // namespace wm
