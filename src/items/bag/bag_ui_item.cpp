#include "items/bag/bag_ui_item.h"

#include "config/item_config.h"
#include "core/edition.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/bag/bag_ui.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/item_mgr.h"
#include "items/item_tool.h"
#include "items/widgets/quality_frame.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/bike_config.h"

namespace wm {
namespace {

constexpr std::string_view kNoIconText = "-1";

template <class Row>
std::uint32_t SortValueOf(const Ref<Row>& row) {
    constexpr std::uint32_t kBase = 200'000'000;
    constexpr std::uint32_t kRankStep = 10'000'000;
    return row ? kBase - static_cast<std::uint32_t>(row->Rank) * kRankStep + row->ID : BagUIItem::kEmptyValue;
}

}  // namespace

std::uint32_t BagUIItem::SortValue(const BagUIItemInfo& entry) {
    if (entry.itemType == eBagUIItemType::eBUIIT_Bike) {
        return SortValueOf(BikeConfigMgr::Instance().GetConfig(entry.param1, false));
    }
    return SortValueOf(ItemConfigMgr::Instance().GetConfig(entry.itemInfo->itemId, false));
}

void BagUIItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    bgSprite = Bind<Sprite>("BgSprite");
    itemSprite = Bind<Sprite>("ItemSprite");
    piecesSprite = Bind<Sprite>("PiecesSprite");
    littleSignSprite = Bind<Sprite>("LittleSignSprite");
    nameLabel = Bind<Label>("ItemNameLabel");
    numberBgSprite = BindNode("NumberBgSprite");
    numberLabel = Bind<Label>("NumberBgSprite/NumberLabel");
    checkSprite = BindNode("CheckSprite");
    redpointSprite = BindNode("RedpointSprite");
    redpointSprite->SetActive(false);
    piecesSprite->SetAtlas(
        UILogicToolMgr::Instance().GetAtlas(Edition::IsVest() ? "TRVXItemAtlas" : "ItemAtlas"));
    OnClick("", [this] { BagUI::Instance().SelectItemInfo(bagUIItemInfo); });
}

void BagUIItem::Clear() {
    SetRank(eItemRank::eIR_White);
    itemSprite->SetAtlas(nullptr);
    itemSprite->SetSpriteName("");
    numberLabel->SetText("");
    numberBgSprite->SetActive(false);
    piecesSprite->GetNode()->SetActive(false);
    littleSignSprite->GetNode()->SetActive(false);
    nameLabel->GetNode()->SetActive(false);
    bagUIItemInfo = nullptr;
    shown = {};
    SetValue(kEmptyValue);
    SetCheck(false);
}

void BagUIItem::Refresh(Ref<BagUIItemInfo> entry) {
    const Ref<ItemConfig> item = entry ? ItemRowOf(*entry) : nullptr;
    const Look look = entry ? LookOf(*entry, item) : Look{};
    // A reopened bag refreshes every cell, and most show again what they showed; the list sets the mark.
    if (look.row && look == shown) {
        bagUIItemInfo = std::move(entry);
        ShowRedpoint(item);
        return;
    }
    Clear();
    bagUIItemInfo = std::move(entry);
    if (bagUIItemInfo) {
        if (bagUIItemInfo->itemType == eBagUIItemType::eBUIIT_Bike) {
            ShowBike();
        } else if (const Ref<ItemConfig> item =
                       ItemConfigMgr::Instance().GetConfig(bagUIItemInfo->itemInfo->itemId)) {
            ShowItem(*item);
        }
        SetValue(SortValue(*bagUIItemInfo));
        shown = look;
    }
    ShowRedpoint(item);
}

Ref<ItemConfig> BagUIItem::ItemRowOf(const BagUIItemInfo& entry) {
    return entry.itemInfo ? ItemConfigMgr::Instance().GetConfig(entry.itemInfo->itemId, false) : nullptr;
}

BagUIItem::Look BagUIItem::LookOf(const BagUIItemInfo& entry, const Ref<ItemConfig>& item) {
    if (entry.itemType == eBagUIItemType::eBUIIT_Bike) {
        return {entry.itemType, BikeConfigMgr::Instance().GetConfig(entry.param1, false).Shared(), 0};
    }
    return {entry.itemType, item.Shared(), entry.itemInfo->overlap};
}

void BagUIItem::UpdateRedpoint() {
    ShowRedpoint(bagUIItemInfo ? ItemRowOf(*bagUIItemInfo) : nullptr);
}

void BagUIItem::ShowRedpoint(const Ref<ItemConfig>& item) {
    const ItemMgr& bag = ItemMgr::Instance();
    redpointSprite->SetActive(item && (bag.IsFragmentSynthesizable(*item) || bag.IsItemSynthesizable(*item)));
}

void BagUIItem::ShowItem(const ItemConfig& item) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    SetRank(item.Rank);
    tools.SetSpriteWithAtlasCfgId(itemSprite, item.AtlasId);
    piecesSprite->GetNode()->SetActive(ItemTool::IsPiecesItem(item.ItemType));
    if (item.LittleSign > 0) {
        tools.SetSpriteWithAtlasCfgId(littleSignSprite, item.LittleSign);
        littleSignSprite->GetNode()->SetActive(true);
    }
    if (item.IconName != kNoIconText) {
        nameLabel->SetText(item.IconName);
        nameLabel->GetNode()->SetActive(true);
    }
    numberBgSprite->SetActive(true);
    numberLabel->SetText(std::to_string(bagUIItemInfo->itemInfo->overlap));
}

void BagUIItem::ShowBike() {
    if (const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(bagUIItemInfo->param1)) {
        SetRank(bike->Rank);
        UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(itemSprite, bike->Atlas);
    }
}

void BagUIItem::SetRank(eItemRank rank) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(
        bgSprite, Edition::IsVest() ? kVestQualityAtlas : kQualityAtlas, QualityFrameName(rank));
}

void BagUIItem::SetValue(std::uint32_t value) {
    itemValue = value;
    SetName(std::to_string(value));
}

}  // namespace wm
