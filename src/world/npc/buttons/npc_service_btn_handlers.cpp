/*
 * Sends NPC commands for healing and conveyance and reacts to the replies. Healing hides the talk
 * window on the press, waits for the server's reply and a configured delay, and only then finishes
 * and shows the success lines. Conveyance finishes as soon as its command is sent. The item
 * handler sends nothing: it waits for a reply of its command type and shows the reward that the
 * NPC's event row names.
 */
#include "world/npc/buttons/npc_service_btn_handlers.h"

#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/text.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/effects/sound_mgr.h"
#include "world/npc/buttons/npc_btn_handler_factory.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"

namespace wm {
namespace {

// Replies to every command reach the handler on show, so the overrides here use this to pass over
// those meant for another service.
bool IsReplyOf(const MSG::MsgNpcSelectCommandRes& res, eNpcCommandType type) {
    return static_cast<eNpcCommandType>(res.commandType) == type;
}

template <class Handler>
NpcBtnHandlerType TypeOf(eNpcSysFlag flag, std::string_view button) {
    return {flag, button,
            [](Ref<NpcObject> npc, Handle<Button> uiButton, Action<> onFinished) -> Ref<INpcBtnHandler> {
                return MakeRef<Handler>(std::move(npc), std::move(uiButton), std::move(onFinished));
            }};
}

[[maybe_unused]] const bool kCureRegistered =
    RegisterNpcBtnHandler(TypeOf<NpcCureBtnHandler>(eNpcSysFlag::eNSF_VKNurse, "Button1"));
[[maybe_unused]] const bool kConveyRegistered =
    RegisterNpcBtnHandler(TypeOf<NpcConveyBtnHandler>(eNpcSysFlag::eNSF_Convey, "Button13"));

// The base finish, then the success lines.
void FinishCure(const Action<>& finish, const Ref<NpcObject>& npc) {
    finish();
    const bool isMom = npc->GetNpcConfig()->ID == NpcConfig::kMomNpcId;
    const std::string text = MsgCfgTool::GetMsgByMsgId(isMom ? "MomCureSuccessTips" : "CureSuccessTips");
    // The message holds several lines in one text, parted by semicolons: "A;B" gives the talk two
    // entries.
    NpcTalkUI::Instance().Talk(npc, Split(text, ';'));
}

}  // namespace

NpcCureBtnHandler::NpcCureBtnHandler(Ref<NpcObject> npc, Handle<Button> button, Action<> onFinished)
    : INpcBtnHandler(std::move(npc), std::move(button), std::move(onFinished)) {
    SetLabel(MsgCfgTool::GetMsgByMsgId("NpcTalkUI_Cure"));
}

void NpcCureBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    NpcMgr::Instance().UseNpcCommand(npcObject->GetID(), eNpcCommandType::eNCT_VKNurse, 0, 0);
    // The window is only hidden here. The talk is not finished until the reply comes, because the
    // handler must still be there to receive it.
    HideTalkWindow();
}

void NpcCureBtnHandler::OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes) {
    if (!IsReplyOf(*msgRes, eNpcCommandType::eNCT_VKNurse)) {
        return;
    }
    if (msgRes->errorCode != 0) {
        // The base version is named on purpose: the override in this class would go on to tell the
        // player that the healing succeeded.
        INpcBtnHandler::onFinished();
        return;
    }
    SoundMgr::Instance().PlaySFX("SFX_HEALED");
    const float wait = ConstValueTool::GetFloatValue("VKNurseCureWaitingSeconds");
    // The next talk drops this handler, and the finish still comes: it holds its own copies.
    CoDelegator::DelaySecondsAction(
        wait, [finish = onFinishedAction, npc = npcObject] { FinishCure(finish, npc); });
}

// Calling this counts as a successful cure, since it shows the success lines as well as finishing.
void NpcCureBtnHandler::onFinished() {
    // The window's finish step drops this handler, so nothing of it is used after.
    FinishCure(Action<>(onFinishedAction), Ref<NpcObject>(npcObject));
}

NpcConveyBtnHandler::NpcConveyBtnHandler(Ref<NpcObject> npc, Handle<Button> button, Action<> onFinished)
    : INpcBtnHandler(std::move(npc), std::move(button), std::move(onFinished)) {
    // The member is read because the parameter has already been moved from. The constructor needs
    // an NPC; one without a conveyance row leaves the button's label as it is.
    if (const auto row = NpcConveyConfigMgr::Instance().GetConfig(npcObject->GetNpcConfig()->ID)) {
        SetLabel(row->NpcBtnDesc);
    }
}

void NpcConveyBtnHandler::OnButtonClicked() {
    INpcBtnHandler::OnButtonClicked();
    if (npcObject) {
        NpcMgr::Instance().UseNpcCommand(npcObject->GetID(), eNpcCommandType::eNCT_Convey, 0, 0);
        // Nothing waits for the server's answer, so the talk ends even if the conveyance is then
        // refused.
        onFinished();
    }
}

NpcGetEvtItemBtnHandler::NpcGetEvtItemBtnHandler(Ref<NpcObject> npc, Handle<Button> button,
                                                 Action<> onFinished)
    : INpcBtnHandler(std::move(npc), std::move(button), std::move(onFinished)) {}

void NpcGetEvtItemBtnHandler::OnCommandMsgHandler(const Ref<MSG::MsgNpcSelectCommandRes>& msgRes) {
    if (!IsReplyOf(*msgRes, eNpcCommandType::eNCT_GetEventItem)) {
        return;
    }
    // An error shows no reward but still finishes the talk.
    if (msgRes->errorCode == 0) {
        // Another NPC's row shows nothing, and the talk waits on.
        const Ref<NpcEventTriggerConfig> row =
            npcObject->GetNpcConfig()->GetEvtTriggerCfgByCfgId(msgRes->param1);
        if (!row) {
            return;
        }
        // Two parameters of the event row describe the item; the reply only picks the row, through
        // param1.
        const RewardList rewards{
            MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row->EventParam1, row->EventParam2, 0)};
        RewardUI::Instance().ShowRewardUI(rewards, false);
    }
    onFinished();
}

}  // namespace wm
