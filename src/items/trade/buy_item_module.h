#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace wm {

class Sprite;
struct RewardItem;

/// What a store hands to `BuyItemUI`: the goods, their price, and how to buy them.
class IBuyItemModule {
public:
    virtual ~IBuyItemModule() = default;

    /// Checks funds and limits, sends the purchase, and closes the window if it wants to.
    virtual void OnBuyButtonClicked(std::uint32_t /*number*/) {}
    virtual void RefreshUI() {}
    virtual std::uint32_t GetPrice() { return 0; }
    virtual Ref<RewardItem> GetRewardItem() { return nullptr; }
    virtual std::string GetItemName() { return {}; }
    virtual std::string GetItemOwnNumber() { return {}; }
    virtual std::string GetItemDesc() { return {}; }
    virtual void SetCurrencySprite(Handle<Sprite>) {}
};

}  // namespace wm
