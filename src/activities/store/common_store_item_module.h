#pragma once

#include <cstdint>

#include "items/trade/buy_item_module.h"

namespace MSG {
struct MsgCommonStoreItem;
}

namespace wm {

struct CommonStoreItemConfig;

/// The guild level that the script library reports, 0 without a guild.
std::uint32_t GetConsortiaLevel();

/// What the buy dialog buys from a point store.
class CommonStoreItemModule : public IBuyItemModule {
public:
    explicit CommonStoreItemModule(Ref<MSG::MsgCommonStoreItem> good);

    void OnBuyButtonClicked(std::uint32_t buyCnt) override;
    std::uint32_t GetPrice() override;
    Ref<RewardItem> GetRewardItem() override;
    std::string GetItemName() override;
    std::string GetItemOwnNumber() override;
    std::string GetItemDesc() override;
    void SetCurrencySprite(Handle<Sprite> sprite) override;

private:
    bool IsGuildLockOpen() const;

    Ref<MSG::MsgCommonStoreItem> msgStoreItem;
    Ref<CommonStoreItemConfig> commonStoreItemCfg;
};

}  // namespace wm
