#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "items/currency/currency_type.h"

namespace MSG {
struct MsgCurrencyBuyGoldRes;
struct MsgCurrencyInfoBaseInfoSync;
struct MsgCurrencyNumberSync;
}  // namespace MSG

namespace wm {

/// The player's balances, as the server last sent them. A disconnect leaves them as they are.
class CurrencyMgr : public Singleton<CurrencyMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// 0, with an error in the log, for what is no currency.
    std::uint64_t GetCurrencyNumber(eCurrencyType type) const;
    std::uint32_t GetTodayBuyGoldCnt() const { return buyGoldCnt; }

    /// Once for each entry of a sync, after all of them are stored.
    Event<eCurrencyType> OnCurrencyChangeAction;

    /// Today's count of gold purchases has arrived.
    Event<> OnCurrencyInfoUpdateAction;
    Event<Ref<MSG::MsgCurrencyBuyGoldRes>> OnCurrencyBuyGoldResAction;

private:
    void onCurrencyNumberSync(Ref<MSG::MsgCurrencyNumberSync> sync);
    void onBuyGoldRes(Ref<MSG::MsgCurrencyBuyGoldRes> reply);
    void onBaseInfoSync(Ref<MSG::MsgCurrencyInfoBaseInfoSync> sync);

    OrderedMap<eCurrencyType, std::uint64_t> currencyDict;
    std::uint32_t buyGoldCnt = 0;
};

}  // namespace wm
