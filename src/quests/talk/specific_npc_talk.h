#pragma once

#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/tracked.h"
#include "world/npc/npc_enums.h"

namespace MSG {
struct MsgNpcTalkRes;
}  // namespace MSG

namespace wm {

class NpcObject;
class SceneObject;

/// An NPC with a flow of its own in place of the ordinary talk. While it serves an NPC, the talk window stays
/// up after its last line, for the flow's next window.
class ISpecificNpcTalk : public Tracked {
public:
    virtual void Init();
    virtual void Release();
    virtual bool CheckIsSpecficNpc(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& talk);
    virtual void HandleNpc(const Ref<NpcObject>& npc);

    /// Ends the flow: the NPC is forgotten.
    virtual void clear();

    bool IsHandle() const { return npcObject != nullptr; }

    /// The lines of a text of the message table, split at ';'.
    static List<std::string> GetTalkLines(const std::string& text);

protected:
    static bool isHaveSysFlag(const MSG::MsgNpcTalkRes& talk, eNpcSysFlag flag);

    Ref<NpcObject> npcObject;

private:
    void OnRemoveObjectAction(Ref<SceneObject> removed);
};

}  // namespace wm
