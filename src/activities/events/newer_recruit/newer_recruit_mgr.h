#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgNewerRecruitBuyRes;
struct MsgNewerRecruitInfoSync;
struct MsgNewerRecruitRwdInfo;
}  // namespace MSG

namespace wm {

/// The newcomers' shop: the role's day and today's purchases, as the server counts them. The offers are the
/// entries of its activity.
class NewerRecruitMgr : public Singleton<NewerRecruitMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    std::uint32_t GetCreateRoleDayNumber() const { return createRoleDayNumber; }

    /// 0 for an offer that the server did not list.
    std::uint32_t GetBuyCnt(std::uint32_t rwdId) const;

    /// The offers of the role's day, in the server's order.
    List<Ref<MSG::MsgActivityRewardItem>> GetTodayRwdItemList() const;

    void BuyShopItemReq(std::uint32_t rwdId);

    Event<> OnInfoUpdateAction;
    Event<std::uint32_t> OnGetRwdAction;

private:
    void OnInfoSync(Ref<MSG::MsgNewerRecruitInfoSync> sync);
    void OnBuyRes(Ref<MSG::MsgNewerRecruitBuyRes> reply);

    std::uint32_t createRoleDayNumber = 0;
    OrderedMap<std::uint32_t, Ref<MSG::MsgNewerRecruitRwdInfo>> rwdInfoDict;
};

}  // namespace wm
