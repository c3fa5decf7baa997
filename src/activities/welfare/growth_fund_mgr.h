#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgGrowthFundGetRwdRes;
struct MsgGrowthFundSync;
}  // namespace MSG

namespace wm {

/// Whether the player has bought the growth fund, and which of its steps were paid, as the server last said.
class GrowthFundMgr : public Singleton<GrowthFundMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    bool IsBuyed() const { return isBuyed; }
    const List<std::uint32_t>& GetAllRwdId() const { return getRwdIdList; }
    bool IsGetRwdId(std::uint32_t stepId) const { return getRwdIdList.Contains(stepId); }
    void GetGrowthFundRewardReq(std::uint32_t stepId);

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t> OnGetRwdAction;

private:
    void OnFundSync(Ref<MSG::MsgGrowthFundSync> sync);
    void OnGetRwdRes(Ref<MSG::MsgGrowthFundGetRwdRes> reply);

    bool isBuyed = false;
    List<std::uint32_t> getRwdIdList;
};

}  // namespace wm
