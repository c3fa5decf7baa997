/*
 * Holds purchase counts, money totals and collected first-charge sets, and offers them through
 * getters and events. Callers read the getters for state and subscribe to the events for changes;
 * the private handlers sit between the network messages and both.
 */
#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
// Declared only, which is enough for the Ref parameters here; charge_mgr.cpp includes the protocol
// header.
struct MsgChargeFirstChargeRewardSync;
struct MsgChargeGiftBagInfoSync;
struct MsgChargeSuccessSync;
struct MsgChargeUserInfoSync;
}  // namespace MSG

namespace wm {

/// What the player has bought for real money, as the server last said. Only the server's syncs change it.
class ChargeMgr : public Singleton<ChargeMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// 0 for a product never synced.
    std::uint32_t GetChargeNumber(std::uint32_t chargeId) const { return chargeCountDict.Get(chargeId); }
    std::uint32_t GetPayRealCurrencyNumber() const { return payRealCurrencyNumber; }
    std::uint32_t GetTodayTotalCostCurrencyNumber() const { return todayTotalCostCurrencyNumber; }
    std::uint32_t GetTodayBuyDiamondCostCurrencyNumber() const { return todayBuyDiamondCostCurrencyNumber; }
    bool IsGetFirstChargeRwd(std::uint32_t rewardId) const {
        return firstChargeRwdCfgList.Contains(rewardId);
    }

    /// True for an empty table.
    bool IsGetAllFirstChargeRwd() const;

    // Carries no data: listeners read the getters, which already hold the new sync.
    Event<> OnChargeInfoAction;
    // Carries the set's config ID from the message; that message does not change
    // firstChargeRwdCfgList.
    Event<std::uint32_t> OnFirstChargeRewardAction;
    Event<Ref<MSG::MsgChargeGiftBagInfoSync>> OnChargeGiftBagAction;
    Event<std::uint32_t> OnPaySuccessAction;

private:
    void OnDisConnecAction();
    void onChargeInfoSync(Ref<MSG::MsgChargeUserInfoSync> sync);
    void OnFirstChargeRewardSync(Ref<MSG::MsgChargeFirstChargeRewardSync> sync);
    void OnGiftBagInfoSync(Ref<MSG::MsgChargeGiftBagInfoSync> sync);
    void OnChargeSuccessSync(Ref<MSG::MsgChargeSuccessSync> sync);

    // Purchase count by product ID. A sync overwrites the products it lists and leaves the others.
    OrderedMap<std::uint32_t, std::uint32_t> chargeCountDict;
    std::uint32_t payRealCurrencyNumber = 0;
    std::uint32_t todayTotalCostCurrencyNumber = 0;
    std::uint32_t todayBuyDiamondCostCurrencyNumber = 0;
    // Replaced whole by each info sync, unlike the counts.
    List<std::uint32_t> firstChargeRwdCfgList;
};

}  // namespace wm
