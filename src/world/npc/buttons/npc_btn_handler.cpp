/*
 * Holds the table that maps a service flag to its button and handler maker, and the behaviour the
 * handlers share. Construction shows and wires the button, a press plays the click, and finishing
 * runs the window's callback. Derived handlers add their service around these steps.
 */
#include "world/npc/buttons/npc_btn_handler.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "quests/talk/npc_talk_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/sound_mgr.h"
#include "world/npc/buttons/npc_btn_handler_factory.h"

namespace wm {

namespace {

OrderedMap<eNpcSysFlag, NpcBtnHandlerType>& HandlerTypes() {
    // Handler files register while their namespace constants are initialised, in no fixed order
    // between files. A local static is built on first use, so the table exists whichever file
    // comes first.
    static OrderedMap<eNpcSysFlag, NpcBtnHandlerType> types;
    return types;
}

}  // namespace

bool RegisterNpcBtnHandler(const NpcBtnHandlerType& type) {
    HandlerTypes().Set(type.flag, type);
    return true;
}

const NpcBtnHandlerType* FindNpcBtnHandler(eNpcSysFlag flag) {
    return HandlerTypes().Find(flag);
}

INpcBtnHandler::INpcBtnHandler(Ref<NpcObject> npc, Handle<Button> button, Action<> onFinished)
    : npcObject(std::move(npc)), onFinishedAction(std::move(onFinished)), uiButton(std::move(button)) {
    // A handler may have no button; SetLabel and SetVisible then leave the display alone.
    if (!uiButton) {
        return;
    }
    uiBtnLabel = uiButton->GetNode()->Get<Label>("Label");
    uiButton->GetNode()->SetActive(true);
    UILogicToolMgr::Instance().SetButtonEvent(uiButton, {this, [this] { OnButtonClicked(); }});
}

INpcBtnHandler::~INpcBtnHandler() = default;

void INpcBtnHandler::OnButtonClicked() {
    SoundMgr::Instance().PlaySFX("SFX_SELECT");
}

void INpcBtnHandler::OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& /*msgRes*/) {
    onFinished();
}

void INpcBtnHandler::SetVisible(bool valid) {
    if (uiButton) {
        uiButton->GetNode()->SetActive(valid);
    }
    if (valid) {
        onPreOpen();
    }
}

void INpcBtnHandler::onFinished() {
    if (onFinishedAction) {
        onFinishedAction();
    }
}

void INpcBtnHandler::SetLabel(const std::string& text) {
    if (uiBtnLabel) {
        uiBtnLabel->SetText(text);
    }
}

void INpcBtnHandler::HideTalkWindow() {
    NpcTalkUI::Instance().SetVisible(false);
}

}  // namespace wm
