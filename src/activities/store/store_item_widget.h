#pragma once

#include <cstdint>
#include <optional>

#include "items/trade/buy_item_module.h"
#include "items/trade/store_item_widget.h"

namespace wm {

class IStoreItemInfo;
enum class eStoreType : std::uint32_t;

/// A cell of the store window's goods: daily gold goods first, then daily diamond goods, fixed gold goods and
/// fixed diamond goods; within each, higher ranks first.
class StoreItemWidget : public IStoreItemWidget {
public:
    using SelectAction = Action<Ref<IStoreItemInfo>>;

    explicit StoreItemWidget(SelectAction onSelectAction);

    void Init(Handle<Node> node) override;
    void Refresh(const Ref<IStoreItemInfo>& good);

    const Ref<IStoreItemInfo>& GetStoreItemInfo() const { return storeItemInfo; }

    /// The sort value, and so the name, of a new cell refreshed with the good.
    static std::uint32_t SortValueOf(const IStoreItemInfo& good);

private:
    /// What the cell draws of its good. A rebuild keeps hundreds of cells, and those whose goods look the
    /// same are not drawn again.
    struct Look {
        std::uint32_t storeId = 0;
        std::uint32_t itemId = 0;
        std::uint32_t price = 0;
        std::uint32_t leftCnt = 0;
        bool isLimited = false;
        eStoreType type{};

        bool operator==(const Look&) const = default;
    };

    static Look LookOf(const IStoreItemInfo& good);
    /// What the good's kind adds to its item's sort value.
    static std::uint32_t KindWeight(const IStoreItemInfo& good);
    void Draw(const IStoreItemInfo& good);

    Ref<IStoreItemInfo> storeItemInfo;
    std::optional<Look> shown;
    SelectAction onSelectAction;
    Handle<Label> leftLabel;
};

/// What the buy dialog buys from the store window: checks limits, money and locks before it asks.
class StoreBuyItemModule : public IBuyItemModule {
public:
    explicit StoreBuyItemModule(Ref<IStoreItemInfo> good);

    void OnBuyButtonClicked(std::uint32_t buyCnt) override;
    std::uint32_t GetPrice() override;
    Ref<RewardItem> GetRewardItem() override;
    std::string GetItemName() override;
    std::string GetItemOwnNumber() override;
    std::string GetItemDesc() override;
    void SetCurrencySprite(Handle<Sprite> sprite) override;

private:
    Ref<IStoreItemInfo> storeItemInfo;
};

}  // namespace wm
