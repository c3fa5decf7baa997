/*
 * Lists the fishing rods among the player's items and lets a tap on one select it. The container's
 * `Refresh` gathers the ids and hands them to `Show`, while a cell's own `Refresh` draws one rod
 * from its config and sets the check mark by what `FishMgr` holds as selected.
 */
#include "ui/hud/context/main_fish_rod_item_container.h"

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "engine/gui/controls/button.h"
#include "items/item_mgr.h"
#include "items/use/item_use_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/field/fishing/fish_mgr.h"

namespace wm {
namespace {

constexpr auto kFishingRod = static_cast<eItemType>(11008);

std::uint32_t SelectedRod() {
    return FishMgr::Instance().GetSelectRod();
}

}  // namespace

void MainFishRodGridItem::Init(Handle<Node> node) {
    RankedItemCell::Init(std::move(node));
    checkSprite = BindNode("CheckSprite");
    // The empty path binds the button on the cell's own node.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        Bind<Button>(), {this, [this] { Select(); }}, MSG_UNKNOWN);
}

void MainFishRodGridItem::Refresh(std::uint32_t itemId) {
    itemCfg = ItemConfigMgr::Instance().GetConfig(itemId);
    Show(itemCfg->ID, itemCfg->Rank, itemCfg->AtlasId, itemCfg->Name);
    checkSprite->SetActive(IsSelected());
}

bool MainFishRodGridItem::IsSelected() const {
    // The selected rod is known by the config's `Param1`, not by the item id that `UseItem` takes.
    return SelectedRod() == Truncate<std::uint32_t>(itemCfg->Param1);
}

void MainFishRodGridItem::Select() const {
    if (!IsSelected()) {
        ItemUseMgr::Instance().UseItem(itemCfg->ID);
    }
}

void MainFishRodItemContainer::Refresh() {
    List<std::uint32_t> rods;
    for (const auto& [itemId, info] : ItemMgr::Instance().GetAllItemInfo()) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
        // An id without a config is left out, so the cells can rely on finding one.
        if (item && item->ItemType == kFishingRod) {
            rods.push_back(itemId);
        }
    }
    Show(rods);
}

}  // namespace wm
