/*
 * Exposes the talk system to scripts, so that a script can offer its own entries in NPC talks and
 * open the talk window. A script registers an injector, returns NpcTalkItem objects from it, and
 * is called back with the NPC and the entry's parameters when the entry is carried out.
 */
#include "engine/script/script_class.h"
#include "quests/talk/npc_talk_injector.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {

WM_SCRIPT_CLASS(NpcTalkMgr) {
    // A script's injector is adapted once and kept, so that it can be taken out again.
    type.Method("RegInjector", [](NpcTalkMgr& talk, const Ref<INpcTalkInjector>& injector) {
        talk.RegInjector(injector.Get());
    });
    type.Method("UnRegInjector", [](NpcTalkMgr& talk, const Ref<INpcTalkInjector>& injector) {
        talk.UnRegInjector(injector.Get());
    });
}

WM_SCRIPT_CLASS(NpcTalkUI) {
    type.Method("Talk", [](NpcTalkUI& window, const Ref<NpcObject>& npc, const List<std::string>& lines,
                           Action<> onFinished) { window.Talk(npc, lines, std::move(onFinished)); });
}

// Scripts find an NPC of a talk by its object id.
WM_SCRIPT_CLASS(SceneObjectMgr) {
    type.Method("GetNpcObject", &SceneObjectMgr::GetNpcObject);
}

WM_SCRIPT_CLASS(TalkItemParam) {
    type.Static("New", [] { return MakeRef<TalkItemParam>(); });
    type.Field("param1", &TalkItemParam::param1);
    type.Field("param2", &TalkItemParam::param2);
    type.Field("param3", &TalkItemParam::param3);
}

WM_SCRIPT_CLASS(NpcTalkItem) {
    type.Static("New", [] { return MakeRef<NpcTalkItem>(); });
    // Each item is made with its parameters, so a script fills those fields in place instead of
    // assigning a new object.
    type.ReadOnly("itemParam", &NpcTalkItem::itemParam);
    type.Method("SetTalkInjector", [](NpcTalkItem& item, const Ref<INpcTalkInjector>& injector) {
        // A plain pointer: the item does not keep the injector alive.
        item.talkInjector = injector.Get();
    });
}

WM_SCRIPT_CLASS(NpcObject) {
    type.Method("GetID", &NpcObject::GetID);
    type.Method("GetPosition", &NpcObject::GetPosition);
    type.Method("IsEmptyNpc", &NpcObject::IsEmptyNpc);
    // The id of the config row, not the object id that GetID gives and GetNpcObject looks up.
    type.Method("GetNpcCfgId", [](NpcObject& npc) { return npc.GetNpcConfig()->ID; });
}

}  // namespace wm
