#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgStoreBuyItemInfo;
struct MsgStoreBuyItemInfoSync;
struct MsgStoreBuyItemRes;
struct MsgStoreDailyInfoClearSync;
struct MsgStoreDailyItemInfo;
struct MsgStoreDailyItemInfoSync;
}  // namespace MSG

namespace wm {

/// The store window's daily goods and today's buys, as the server last sent them.
class StoreMgr : public Singleton<StoreMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// In the order in which the slots were first sent.
    List<Ref<MSG::MsgStoreDailyItemInfo>> GetDailyItemInfoList() const { return dailyItemDict.Values(); }
    Ref<MSG::MsgStoreDailyItemInfo> GetDailyItemInfo(std::uint32_t storeId) const;

    /// 0 when the server has named none today.
    std::uint32_t GetDailyItemBuyCnt(std::uint32_t storeId) const;

    /// Checks nothing: the buy dialog has.
    void BuyItemReq(std::uint32_t id, std::uint32_t buyCnt);

    Event<> OnStoreItemUpdateAction;
    Event<> OnStoreBuyItemUpdateAction;
    Event<Ref<MSG::MsgStoreBuyItemRes>> OnStoreBuyItemResAction;

private:
    void OnDailyItemInfoSync(Ref<MSG::MsgStoreDailyItemInfoSync> sync);
    void OnBuyItemInfoSync(Ref<MSG::MsgStoreBuyItemInfoSync> sync);
    void OnDailyInfoClearSync(Ref<MSG::MsgStoreDailyInfoClearSync> sync);
    void OnBuyItemRes(Ref<MSG::MsgStoreBuyItemRes> reply);
    void OnDisConnecAction();

    OrderedMap<std::uint32_t, Ref<MSG::MsgStoreDailyItemInfo>> dailyItemDict;
    OrderedMap<std::uint32_t, Ref<MSG::MsgStoreBuyItemInfo>> buyItemDict;
};

}  // namespace wm
