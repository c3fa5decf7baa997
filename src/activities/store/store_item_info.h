#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace MSG {
struct MsgStoreDailyItemInfo;
}

namespace wm {

enum class eStoreType : std::uint32_t;
struct ItemConfig;
struct StoreConfig;

/// A good of the store window, as its cells and the buy dialog see it.
class IStoreItemInfo {
public:
    virtual ~IStoreItemInfo() = default;

    virtual std::uint32_t GetStoreId() const = 0;
    virtual eStoreType GetStoreType() const = 0;
    virtual Ref<ItemConfig> GetItemConfig() const = 0;
    virtual std::uint32_t GetPrice() const = 0;

    /// By the table's daily limit, unless a script's good answers for itself.
    virtual bool IsBuyCntLimit() const;

    /// Buys left today; 0 once the limit is reached or passed.
    virtual std::uint32_t GetLeftCnt() const;

    /// None when the table lacks the good.
    const Ref<StoreConfig>& GetStoreConfig() const { return storeConfig; }

protected:
    Ref<StoreConfig> storeConfig;
};

/// A slot that the server filled today.
class DailyStoreItemInfo : public IStoreItemInfo {
public:
    explicit DailyStoreItemInfo(Ref<MSG::MsgStoreDailyItemInfo> good);

    std::uint32_t GetStoreId() const override;
    eStoreType GetStoreType() const override;
    Ref<ItemConfig> GetItemConfig() const override { return itemConfig; }
    std::uint32_t GetPrice() const override;

private:
    Ref<MSG::MsgStoreDailyItemInfo> good;
    Ref<ItemConfig> itemConfig;
};

/// A good's price and daily limit as a refresh names them.
struct StoreItemRefreshInfo {
    StoreItemRefreshInfo(std::uint32_t id, std::uint32_t price, std::uint32_t limit)
        : storeId(id), cost(price), buyLimit(limit) {}

    std::uint32_t storeId;
    std::uint32_t cost;
    std::uint32_t buyLimit;
};

/// A good that the table fixes.
class ConfigStoreItemInfo : public IStoreItemInfo {
public:
    explicit ConfigStoreItemInfo(std::uint32_t storeId);

    std::uint32_t GetStoreId() const override { return storeId; }
    eStoreType GetStoreType() const override;
    Ref<ItemConfig> GetItemConfig() const override { return itemConfig; }
    std::uint32_t GetPrice() const override;

private:
    std::uint32_t storeId;
    Ref<ItemConfig> itemConfig;
};

}  // namespace wm
