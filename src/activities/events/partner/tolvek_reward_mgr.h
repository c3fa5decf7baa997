#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgChargeTolvekRewardInfoSync;
struct MsgTolvekRewardInfoSync;
}  // namespace MSG

namespace wm {

/// The partner offer: whether it was bought today, and the server's word that it was paid.
class TolvekRewardMgr : public Singleton<TolvekRewardMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsTodayBuyed() const { return isTodayBuyed; }

    Event<> OnInfoUpdateAction;
    Event<> OnChargeTolvekRewordAction;

private:
    void onInfoSync(Ref<MSG::MsgTolvekRewardInfoSync> sync);
    void onChargeTolvekRewordAction(Ref<MSG::MsgChargeTolvekRewardInfoSync> sync);

    bool isTodayBuyed = false;
};

}  // namespace wm
