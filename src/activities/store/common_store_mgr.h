#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "items/currency/currency_type.h"

namespace MSG {
struct MsgCommonStoreBuyStoreItemRes;
struct MsgCommonStoreRefreshRes;
struct MsgCommonStoreStoreItemRes;
}  // namespace MSG

namespace wm {

/// The kinds of point store.
enum class eCommonStoreDef : std::uint32_t {
    eCSD_Arena = 1,
    eCSD_PvpLeague,
    eCSD_CrossLeague,
    eCSD_Consortia,
    eCSD_LotteryStore,
    eCSD_WarToken,
    eCSD_LendaryPet,
    eCSD_Cnt = eCSD_LendaryPet,
};

/// What a kind of point store is paid in.
class ICommonStoreHandler {
public:
    virtual ~ICommonStoreHandler() = default;
    virtual eCurrencyType GetCurrencyType() const = 0;
};

/// Paid in the currency that it is built with.
class CommonStoreHandler : public ICommonStoreHandler {
public:
    explicit CommonStoreHandler(eCurrencyType currency) : currencyType(currency) {}
    eCurrencyType GetCurrencyType() const override { return currencyType; }

private:
    eCurrencyType currencyType;
};

class ArenaCommonStoreHandler : public ICommonStoreHandler {
public:
    eCurrencyType GetCurrencyType() const override { return eCurrencyType::eCT_ArenaPoint; }
};

class PvpLeagueCommonStoreHandler : public ICommonStoreHandler {
public:
    eCurrencyType GetCurrencyType() const override { return eCurrencyType::eCT_PvpLeaguePoint; }
};

class CrossLeagueCommonStoreHandler : public ICommonStoreHandler {
public:
    eCurrencyType GetCurrencyType() const override { return eCurrencyType::eCT_CrossPvpPoint; }
};

class ConsortiaCommonStoreHandler : public ICommonStoreHandler {
public:
    eCurrencyType GetCurrencyType() const override { return eCurrencyType::eCT_ConsortiaPoint; }
};

class LotteryStorePointCommonStoreHandler : public ICommonStoreHandler {
public:
    eCurrencyType GetCurrencyType() const override { return eCurrencyType::eCT_LotteryStorePoint; }
};

/// The kinds' display names, read once from the texts; the lottery and war-token stores have none.
class CommonStoreDef {
public:
    static const OrderedMap<eCommonStoreDef, std::string>& Name();
};

/// Passes the point stores' replies on; the store window's panel asks for them.
class CommonStoreMgr : public Singleton<CommonStoreMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// None for a kind that sells for nothing the client knows.
    Ref<ICommonStoreHandler> GetStoreHandler(std::uint32_t kind) const;

    Event<Ref<MSG::MsgCommonStoreStoreItemRes>> OnStoreItemResAction;
    Event<Ref<MSG::MsgCommonStoreBuyStoreItemRes>> OnBuyItemResAction;

private:
    void OnStoreItemRes(Ref<MSG::MsgCommonStoreStoreItemRes> reply);
    void OnBuyItemRes(Ref<MSG::MsgCommonStoreBuyStoreItemRes> reply);

    OrderedMap<eCommonStoreDef, Ref<ICommonStoreHandler>> storeHandlerDict;
};

}  // namespace wm
