#pragma once

#include <cstdint>

#include "items/trade/buy_item_module.h"
#include "items/trade/store_item_widget.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgNpcStoreBuyRes;
}

namespace wm {

class MainUIBackWidget;
struct ItemConfig;
struct NpcStoreConfig;

/// An item on an NPC's shelf. Diamond goods list first, then higher ranks, then lower item ids.
class NpcStoreItemWidget : public IStoreItemWidget {
public:
    using SelectAction = Action<Ref<NpcStoreConfig>>;

    explicit NpcStoreItemWidget(SelectAction onItemSelectAction);

    void Init(Handle<Node> node) override;

    /// A row whose item is not in the table changes nothing.
    void Refresh(Ref<NpcStoreConfig> row);

private:
    Ref<NpcStoreConfig> npcStoreConfig;
    SelectAction onItemSelectAction;
};

/// What the count chooser buys from an NPC: one row of its store.
class NpcBuyItemModule : public IBuyItemModule {
public:
    explicit NpcBuyItemModule(Ref<NpcStoreConfig> row);

    void OnBuyButtonClicked(std::uint32_t buyCnt) override;
    std::uint32_t GetPrice() override;
    Ref<RewardItem> GetRewardItem() override;
    std::string GetItemName() override;
    std::string GetItemOwnNumber() override;
    std::string GetItemDesc() override;
    void SetCurrencySprite(Handle<Sprite> sprite) override;

private:
    Ref<NpcStoreConfig> npcStoreCfg;
    Ref<ItemConfig> itemCfg;
};

/// The items that one NPC sells.
class NpcStoreUI : public TBaseUI<NpcStoreUI> {
public:
    void ShowUI(std::uint32_t npcCfgId);

    /// 0 while closed.
    std::uint32_t GetNpcCfgId() const { return npcCfgId; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    using StoreGrid = UIGridTemplate<std::uint32_t, NpcStoreItemWidget>;

    void refresh(bool isReposition);
    void onItemWidgetClick(Ref<NpcStoreConfig> row);
    void OnNpcStoreBuyResAction(Ref<MSG::MsgNpcStoreBuyRes> reply);

    Ref<MainUIBackWidget> backWidget;
    Ref<StoreGrid> storeWidgetDict;
    std::uint32_t npcCfgId = 0;
    Ref<NpcStoreConfig> npcStoreCfg;
};

}  // namespace wm
