#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgRuneTowerAutoFightRes;
struct MsgRuneTowerBaseInfoSync;
struct MsgRuneTowerTowerInfoRes;
struct MsgRuneTowerTypeInfo;
}  // namespace MSG

namespace wm {

/// How far the player has climbed each rune tower, and today's auto fights, as the server last said.
class RuneTowerMgr : public Singleton<RuneTowerMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void OnDisConnecAction();

    std::uint32_t GetTodayAutoFightCnt() const { return todayAutoFightCnt; }
    Ref<MSG::MsgRuneTowerTypeInfo> GetRuneTowerInfo(std::uint32_t towerType) const;

    /// The highest layer passed; 1 for a tower the server has not named.
    std::uint32_t GetTowerTypeMaxLayer(std::uint32_t towerType) const;

    Event<> OnBaseInfoAction;
    Event<Ref<MSG::MsgRuneTowerTowerInfoRes>> OnTowerInfoResAction;
    Event<Ref<MSG::MsgRuneTowerAutoFightRes>> OnAutoFightResAction;

private:
    void onBaseInfoSync(Ref<MSG::MsgRuneTowerBaseInfoSync> sync);
    void onTowerInfoRes(Ref<MSG::MsgRuneTowerTowerInfoRes> reply);
    void onAutoFightRes(Ref<MSG::MsgRuneTowerAutoFightRes> reply);

    std::uint32_t todayAutoFightCnt = 0;
    OrderedMap<std::uint32_t, Ref<MSG::MsgRuneTowerTypeInfo>> towerTypeDict;
};

}  // namespace wm
