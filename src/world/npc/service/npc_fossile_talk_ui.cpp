/*
 * Asks whether to give an item to an NPC. ShowUI stores both before the window opens, the buttons
 * act on them, and closing drops them. Giving sends a command through NpcMgr and closes the talk
 * window too, while cancelling leaves that window open for the NPC's answer.
 */
#include "world/npc/service/npc_fossile_talk_ui.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "quests/talk/fossile_npc_talk.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"

namespace wm {

WM_WINDOW(NpcFossileTalkUI);

void NpcFossileTalkUI::ShowUI(const Ref<NpcObject>& npc, const Ref<ItemConfig>& item) {
    if (!CheckLoadResource() || !npc || !item) {
        return;
    }
    npcObject = npc;
    itemCfg = item;
    SetVisible(true);
}

void NpcFossileTalkUI::OnInitUICtrl() {
    using enum eNpcFossileButtonType;
    fossileBtnDict.Set(eNFBT_Give, OnClick("ButtonContainer/GiveButton", [this] { OnGive(); }));
    fossileBtnDict.Set(eNFBT_Cancel, OnClick("ButtonContainer/CancelButton", [this] { OnCancel(); }));
}

void NpcFossileTalkUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    WalkMgr::Instance().RegCheckCanWalk(this);
}

void NpcFossileTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    // Dropped so that a closed window keeps neither object alive, and the button handlers do
    // nothing without them.
    npcObject = nullptr;
    itemCfg = nullptr;
}

void NpcFossileTalkUI::OnGive() {
    if (!npcObject || !itemCfg) {
        return;
    }
    // Sent before the window is hidden, because closing clears both fields.
    NpcMgr::Instance().UseNpcCommand(npcObject->GetID(), eNpcCommandType::eNCT_GiveNpcItem, itemCfg->ID, 0);
    NpcTalkUI::Instance().SetVisible(false);
    SetVisible(false);
}

void NpcFossileTalkUI::OnCancel() {
    if (!npcObject || !itemCfg) {
        return;
    }
    // Has to start before this window closes, while npcObject is still set.
    NpcTalkUI::Instance().Talk(
        npcObject, ISpecificNpcTalk::GetTalkLines(MsgCfgTool::GetMsgByMsgId("FossileNpcTalk3")), [] {});
    SetVisible(false);
}

}  // namespace wm
