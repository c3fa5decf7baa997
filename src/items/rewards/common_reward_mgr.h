#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "items/reward_item.h"

namespace MSG {
struct MsgCommonRewardInfoSync;
}  // namespace MSG

namespace wm {

/// Shows the server's general notice of rewards. The bag, the purse and the pets have syncs of their own.
class CommonRewardMgr : public Singleton<CommonRewardMgr>, public IGameModule {
public:
    enum class ShowType : std::uint32_t { Silent, Window, Toasts };

    static RewardList getRwdItemList(const MSG::MsgCommonRewardInfoSync& notice);

    void Init() override;
    void Release() override;

private:
    /// The last step of every list of a notice; it leaves the list as it is.
    static void afterHandleRwdList(RewardList& rewards, const MSG::MsgCommonRewardInfoSync& notice);
    void onCommonRewardSync(Ref<MSG::MsgCommonRewardInfoSync> notice);
};

}  // namespace wm
