#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgGymAutoFightRes;
struct MsgGymEnterRes;
struct MsgGymFinishedSync;
struct MsgGymInGymBattleSync;
struct MsgGymInfo;
struct MsgGymInfoSync;
struct MsgGymProcressSync;
struct MsgGymQuitRes;
}  // namespace MSG

namespace wm {

struct GymConfig;

/// The gym the player is in, the NPCs beaten there, and each gym's finish counts, as the server tells them.
/// The gym's own windows come from the script library.
class GymMgr : public Singleton<GymMgr>, public IGameModule, public ICheckChangeScene {
public:
    void Init() override;
    void Release() override;

    /// Sends nothing for a gym that the table lacks.
    void EnterReq(std::uint32_t gymId);
    void QuitReq();

    bool IsInGym() const { return static_cast<bool>(gymCfg); }
    const Ref<GymConfig>& GetGymConfig() const { return gymCfg; }
    /// Seconds since the visit began; 0 while the entry lies ahead of the server clock.
    std::uint32_t GetPassedTime() const;
    const List<std::uint32_t>& GetNpcDefeatedList() const { return defeatedNpcList; }
    std::uint32_t GetProgress() const { return progress; }

    bool IsPassedThisGym() const;
    bool IsPassedGymBySceneId(std::uint32_t sceneId) const;
    bool IsPassedGymByGymIndex(std::uint32_t gymIndex) const;
    std::uint32_t GetGymFinishedCnt(std::uint32_t gymId) const;
    Ref<MSG::MsgGymInfo> GetGymInfo(std::uint32_t gymId) const { return gymInfoDict.Get(gymId); }

    bool IsCanChangeScene() override { return true; }

    Event<> OnGymInfoUpdateAction;
    Event<> OnGymStartAction;
    Event<> OnGymQuitAction;
    Event<Ref<MSG::MsgGymFinishedSync>> OnGymFinishedAction;
    Event<Ref<MSG::MsgGymAutoFightRes>> OnAutoFightResAction;

private:
    void onEnterGymRes(Ref<MSG::MsgGymEnterRes> reply);
    void onQuitGymRes(Ref<MSG::MsgGymQuitRes> reply);
    void onProcressSync(Ref<MSG::MsgGymProcressSync> sync);
    void onFinishedSync(Ref<MSG::MsgGymFinishedSync> sync);
    void onGymInfoSync(Ref<MSG::MsgGymInfoSync> sync);
    void onGymBattleSync(Ref<MSG::MsgGymInGymBattleSync> sync);
    void onAutoFightRes(Ref<MSG::MsgGymAutoFightRes> reply);
    void OnDisConnecAction();

    bool AnyPassed(const List<Ref<GymConfig>>& rows) const;

    Ref<GymConfig> gymCfg;
    std::uint32_t progress = 0;
    List<std::uint32_t> defeatedNpcList;
    std::uint32_t enterTime = 0;
    OrderedMap<std::uint32_t, Ref<MSG::MsgGymInfo>> gymInfoDict;
};

}  // namespace wm
