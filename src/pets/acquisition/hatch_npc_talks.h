#pragma once

#include "quests/talk/specific_npc_talk.h"

namespace MSG {
struct MsgHatchPetGetHatchEggRes;
struct MsgHatchPetGetPetRes;
struct MsgHatchPetPutPetRes;
}  // namespace MSG

namespace wm {

/// The hatch NPC: a greeting, then its choices; it thanks the player for a parent and returns one.
class HatchNpcTalk : public ISpecificNpcTalk {
public:
    void Init() override;
    void Release() override;
    bool CheckIsSpecficNpc(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& talk) override;
    void HandleNpc(const Ref<NpcObject>& npc) override;

private:
    void OpenMenu();
    void FollowUp(const Ref<NpcObject>& npc, bool hasRoomLeft);
    void OnPutPetAction(Ref<MSG::MsgHatchPetPutPetRes> reply);
    void OnGetPetAction(Ref<MSG::MsgHatchPetGetPetRes> reply);
};

/// The egg NPC: offers the egg that waits, or else says its ordinary lines.
class EggNpcTalk : public ISpecificNpcTalk {
public:
    void Init() override;
    void Release() override;
    bool CheckIsSpecficNpc(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& talk) override;
    void HandleNpc(const Ref<NpcObject>& npc) override;

private:
    void OnGetHatchEggResAction(Ref<MSG::MsgHatchPetGetHatchEggRes> reply);
};

}  // namespace wm
