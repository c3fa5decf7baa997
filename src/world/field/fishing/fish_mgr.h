#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "world/field/fishing/fish_show_handler.h"
#include "world/field/fishing/fishing_state.h"

namespace MSG {
struct MsgFishInfoSync;
struct MsgSceneFishActionRes;
struct MsgSceneFishHookSync;
struct MsgSceneFishRes;
struct MsgSceneFishTimePassedSync;
}  // namespace MSG

namespace wm {

/// Fishing where the player stands: the area, the rod that the server has chosen, and the cast, the bite and
/// the pull. The server decides each; the show follows.
class FishMgr : public Singleton<FishMgr>, public IGameModule, public ICheckCanWalk {
public:
    void Init() override;
    void Release() override;

    /// Cast with the chosen rod; nothing without an area or a rod, or while fishing.
    void FishReq() const;

    /// Pull; nothing unless fishing.
    void ActionReq() const;

    /// The row of the fishing area under the player; 0 for none.
    std::uint32_t GetFishAreaCfgId() const { return fishAreaCfgId; }
    eFishingState GetFishingState() const { return fishingState; }

    /// 1 old, 2 good, 3 super; 0 for none.
    std::uint32_t GetSelectRod() const { return selectedRodParam; }

    bool IsCanWalk() override { return fishingState == eFishingState::eFS_None; }
    const FishShowHandler& GetShow() const { return fishShowHandler; }

    Event<> OnChangeFishInfoAction;
    Event<> OnEnterFishAreaAction;
    Event<> OnExitFishAreaAction;
    Event<eFishingState> OnChangeFishingStateAction;

private:
    void clear();
    void SetState(eFishingState state);
    void OnWalkPostion(Vec3 position);
    void OnDisConnecAction();
    void OnFishRes(Ref<MSG::MsgSceneFishRes> reply);
    void OnHookSync(Ref<MSG::MsgSceneFishHookSync> sync);
    void OnTimePassedSync(Ref<MSG::MsgSceneFishTimePassedSync> sync);
    void OnActionRes(Ref<MSG::MsgSceneFishActionRes> reply);
    void OnFishInfoSync(Ref<MSG::MsgFishInfoSync> sync);

    eFishingState fishingState = eFishingState::eFS_None;
    std::uint32_t fishAreaCfgId = 0;
    std::uint32_t selectedRodParam = 0;
    FishShowHandler fishShowHandler;
};

}  // namespace wm
