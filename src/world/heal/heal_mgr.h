#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/ref.h"
#include "engine/base/tracked.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgHealFlyVKCenterRes;
struct MsgHealHealRes;
struct MsgHealInfoSync;
}  // namespace MSG

namespace wm {

/// The short "healed" tip, during which the player stands still.
class HealSuccessShowAction : public Tracked, public ICheckCanWalk {
public:
    bool IsCanWalk() override;
    void Show();
    void Reset() { isCanWalk = true; }

private:
    bool isCanWalk = true;
};

/// Healing the team from the shortcut panel, for nothing once per interval or for diamonds, and the walk to
/// the heal centre.
class HealMgr : public Singleton<HealMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Run() override {}

    /// Seconds until the free heal; 0 when it is ready.
    std::uint32_t GetLeftSeconds() const;

    /// A paid heal while the free one is ready sends nothing.
    void HealReq(bool isCostDiamond);

private:
    void onInfoSync(Ref<MSG::MsgHealInfoSync> res);
    void onHealRes(Ref<MSG::MsgHealHealRes> res);
    void onFlyVKCenterRes(Ref<MSG::MsgHealFlyVKCenterRes> res);

    std::uint32_t nextFreeTimeStamp = 0;
    HealSuccessShowAction healShowAction;
};

}  // namespace wm
