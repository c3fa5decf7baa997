/*
 * Default behaviour for an NPC with its own talk flow: the base recognises no NPC and, when handed
 * one, simply holds it. Holding an NPC is what marks the flow as running, so the reference is
 * dropped on clear and when the scene removes that very object.
 */
#include "quests/talk/specific_npc_talk.h"

#include "core/string_tool.h"
#include "protocol/world/npc.pb.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {

void ISpecificNpcTalk::Init() {
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ISpecificNpcTalk::OnRemoveObjectAction);
}

void ISpecificNpcTalk::Release() {
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
}

bool ISpecificNpcTalk::CheckIsSpecficNpc(const Ref<NpcObject>& /*npc*/, const MSG::MsgNpcTalkRes& /*talk*/) {
    return false;
}

void ISpecificNpcTalk::HandleNpc(const Ref<NpcObject>& npc) {
    npcObject = npc;
}

void ISpecificNpcTalk::clear() {
    npcObject = nullptr;
}

List<std::string> ISpecificNpcTalk::GetTalkLines(const std::string& text) {
    return StringTool::GetList<std::string>(text, ';');
}

bool ISpecificNpcTalk::isHaveSysFlag(const MSG::MsgNpcTalkRes& talk, eNpcSysFlag flag) {
    return talk.sysFlag.Contains(static_cast<std::uint32_t>(flag));
}

void ISpecificNpcTalk::OnRemoveObjectAction(Ref<SceneObject> removed) {
    // Without this the handler would go on serving an NPC that has left the scene.
    if (npcObject && removed.Get() == npcObject.Get()) {
        npcObject = nullptr;
    }
}

}  // namespace wm
