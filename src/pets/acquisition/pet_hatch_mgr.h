#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "core/time_mgr.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgHatchPetGetHatchEggRes;
struct MsgHatchPetGetPetRes;
struct MsgHatchPetHatchEggInfoRes;
struct MsgHatchPetInfoRes;
struct MsgHatchPetPutPetRes;
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

/// The hatchery as the server tells it: the two parents left at the hatch NPC, whether an egg waits at the
/// egg NPC, and the running count of hatching seconds of the eggs that the team carries.
class PetHatchMgr : public Singleton<PetHatchMgr>, public IGameModule, public ITimeModule {
public:
    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    Ref<MSG::MsgPetInfo> GetHatchPetInfo1() const { return hatchPetInfo1; }
    Ref<MSG::MsgPetInfo> GetHatchPetInfo2() const { return hatchPetInfo2; }

    /// From 0 to 2.
    std::uint32_t GetHatchPetCnt() const;
    bool IsHaveHatchEgg() const { return isHaveEgg; }

    /// A pet of the team halves the hatching time.
    bool IsHatchHalfTime() const { return isHaveHalfHatchAbility; }

    Event<> OnHatchPetInfoResAction;
    Event<Ref<MSG::MsgHatchPetPutPetRes>> OnPutPetAction;
    Event<Ref<MSG::MsgHatchPetGetPetRes>> OnGetPetAction;
    Event<Ref<MSG::MsgHatchPetGetHatchEggRes>> OnGetHatchEggResAction;

private:
    void OnHatchPetInfoRes(Ref<MSG::MsgHatchPetInfoRes> info);
    void OnHatchEggInfoRes(Ref<MSG::MsgHatchPetHatchEggInfoRes> info);
    void OnTeamPetInfoSyncAction();
    void OnDisConnecAction();

    Ref<MSG::MsgPetInfo> hatchPetInfo1;
    Ref<MSG::MsgPetInfo> hatchPetInfo2;
    bool isHaveEgg = false;
    bool isTeamHavePetEgg = false;
    bool isHaveHalfHatchAbility = false;
};

}  // namespace wm
