#pragma once

#include <cstdint>

#include "battle/check_can_fight.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/tracked.h"

namespace MSG {
struct MsgNpcSelectCommandRes;
struct MsgNpcTalkRes;
}  // namespace MSG

namespace wm {

class Button;
class INpcBtnHandler;
class Node;
class NpcObject;

/// The service buttons under the talk window's lines. It builds an NPC's conversation from its talk reply,
/// and keeps battles out while buttons wait.
class NpcTalkButtonContainer : public ICheckCanFight, public Tracked {
public:
    /// Which lines the server hears were read.
    enum class eTalkFinishedType : std::uint32_t { eNormal = 1, eDefeated = 2 };

    static constexpr int kButtonCount = 14;
    static constexpr float kButtonX = -212;
    static constexpr float kButtonFirstY = 254;
    static constexpr float kButtonStepY = 130;

    NpcTalkButtonContainer(Handle<Node> parentGO, Action<> onFinishedAction);

    void Init();
    void Release();
    bool IsCanFight() override { return npcBtnHandlerList.empty(); }

    /// Hides the service and cancel buttons.
    void Clear();

    /// Once the head talk is read: shows its buttons, or finishes it.
    void OnFinishedCheck(bool isTypeFinished, bool isHeadFinished);

    void ClearHandlers();
    static void SendTalkFinished(std::uint32_t npcObjectId, eTalkFinishedType kind);

private:
    void OnNpcTalkedAction(std::uint32_t npcObjectId, Ref<MSG::MsgNpcTalkRes> res);
    void OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> res);

    void TalkGiveItem(const Ref<NpcObject>& npc);
    void BuildServiceHandlers(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& res);
    void TalkNormalLines(const Ref<NpcObject>& npc);
    static void OnNormalTalkRead(const Ref<NpcObject>& npc);

    Handle<Node> parentGO;
    List<Handle<Button>> commandBtnList;
    Handle<Button> cancelButton;
    Handle<Button> nothingButton;
    List<Ref<INpcBtnHandler>> npcBtnHandlerList;
    Action<> onFinishedAction;
};

}  // namespace wm
