/*
 * Registers the hair, clothes and item stores and opens each by the NPC's configuration id. A
 * press plays the click, shows the store and finishes the talk last.
 */
#include "world/npc/buttons/npc_store_btn_handlers.h"

#include "world/npc/buttons/npc_btn_handler_factory.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/npc/store/npc_hair_store_ui.h"
#include "world/npc/store/npc_store_ui.h"
#include "world/npc/store/npc_stylish_store_ui.h"

namespace wm {
namespace {

// Gives a maker for one handler type, so that a registration needs only the flag, the button's
// name and the type.
template <class Handler>
NpcBtnHandlerMaker Maker() {
    return [](Ref<NpcObject> npc, Handle<Button> button, Action<> onFinished) -> Ref<INpcBtnHandler> {
        return MakeRef<Handler>(std::move(npc), std::move(button), std::move(onFinished));
    };
}

[[maybe_unused]] const bool kHairStore =
    RegisterNpcBtnHandler({eNpcSysFlag::eNSF_HairStore, "Button5", Maker<NpcHairStoreBtnHandler>()});
[[maybe_unused]] const bool kStylishStore =
    RegisterNpcBtnHandler({eNpcSysFlag::eNSF_StylishStore, "Button6", Maker<NpcStylishStoreBtnHandler>()});
[[maybe_unused]] const bool kItemStore =
    RegisterNpcBtnHandler({eNpcSysFlag::eNSF_ItemStore, "Button7", Maker<NpcItemStoreBtnHandler>()});

}  // namespace

void NpcHairStoreBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    NpcHairStoreUI::Instance().ShowUI(npcObject->GetNpcConfig()->ID);
    // Finishing comes last because the window's callback may drop this handler, and the NPC's id
    // is read from it above.
    onFinished();
}

void NpcStylishStoreBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    NpcStylishStoreUI::Instance().ShowUI(npcObject->GetNpcConfig()->ID);
    onFinished();
}

void NpcItemStoreBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    // With no NPC there is no store to show, but the talk still finishes.
    if (npcObject) {
        NpcStoreUI::Instance().ShowUI(npcObject->GetNpcConfig()->ID);
    }
    onFinished();
}

}  // namespace wm
