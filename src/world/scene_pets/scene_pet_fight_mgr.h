#pragma once

#include <cstdint>

#include "battle/check_can_fight.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct FightFinished;
struct MsgScenePetFightStateRes;
struct MsgScenePetSelectCommandRes;
}  // namespace MSG

namespace wm {

class FightRoom;
class ScenePetObject;

/// The scene pets that the server has put in fight state, and the challenge of one: the player stands still
/// from the request until the battle is over, and the battle waits for the pet's line.
class ScenePetFightMgr : public Singleton<ScenePetFightMgr>,
                         public IGameModule,
                         public ICheckCanWalk,
                         public ICheckCanFight {
public:
    void Init() override;
    void Release() override;
    void Run() override {}

    /// Every caller passes 0 and 0.
    void FightWithScenePet(const Ref<ScenePetObject>& scenePetObj, std::uint32_t unParam1,
                           std::uint32_t unParam2);

    bool IsInFightState(std::uint32_t scenePetId) const { return fightScenePetList.Contains(scenePetId); }
    const Ref<ScenePetObject>& GetScenePetObject() const { return scenePetObject; }

    bool IsCanWalk() override { return !scenePetObject; }
    bool IsCanFight() override { return !isShowScenePetFightTalk; }

private:
    void OnScenePetCommandResAction(Ref<MSG::MsgScenePetSelectCommandRes> res);
    void onFightStateRes(Ref<MSG::MsgScenePetFightStateRes> res);
    void OnFinishedAction(Ref<FightRoom> room, Ref<MSG::FightFinished> finished);
    void onDisConnecAction();
    void Reset();

    Ref<ScenePetObject> scenePetObject;
    List<std::uint32_t> fightScenePetList;
    bool isShowScenePetFightTalk = false;
};

}  // namespace wm
