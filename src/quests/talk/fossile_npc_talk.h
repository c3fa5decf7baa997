#pragma once

#include "quests/talk/specific_npc_talk.h"

namespace MSG {
struct MsgNpcSelectCommandRes;
}  // namespace MSG

namespace wm {

/// The fossil NPC: brings a fossil of the bag back to life as a pet.
class FossileNpcTalk : public ISpecificNpcTalk {
public:
    void Init() override;
    void Release() override;
    bool CheckIsSpecficNpc(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& talk) override;
    void HandleNpc(const Ref<NpcObject>& npc) override;

private:
    void OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> reply);
};

}  // namespace wm
