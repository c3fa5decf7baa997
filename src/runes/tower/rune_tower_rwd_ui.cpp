/*
 * Shows what a tower yields. ShowUI uses the tower type three ways: as the rune type for the set
 * widget, as the key to the pictures, and as the filter for the layers whose drops TowerItems
 * gathers. The item slots are made once in OnInitUICtrl and reused for each tower shown.
 */
#include "runes/tower/rune_tower_rwd_ui.h"

#include <array>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "runes/rune_config.h"
#include "runes/rune_tool.h"
#include "runes/tower/rune_tower_config.h"

namespace wm {
namespace {

// The building's size is kept with its sprite name because the pictures differ in shape, and
// ShowUI sets both.
struct TowerPicture {
    std::string_view building;
    Vec2 size;
    std::string_view name;
};

// By tower type; any other type takes the first.
constexpr std::array<TowerPicture, kRuneSlotCount> kPictures = {{
    {"RuneTower_Hp_Building", {135, 189}, "RuneTower_Hp_Font"},
    {"RuneTower_Atk_Building", {120, 206}, "RuneTower_Atk_Font"},
    {"RuneTower_Def_Building", {140, 158}, "RuneTower_Def_Font"},
    {"RuneTower_SpAtk_Building", {120, 210}, "RuneTower_SpAtk_Font"},
    {"RuneTower_SpDef_Building", {135, 161}, "RuneTower_SpDef_Font"},
    {"RuneTower_Speed_Building", {140, 29}, "RuneTower_Speed_Font"},
}};

const TowerPicture& PictureOf(std::uint32_t towerType) {
    // Types count from 1 and the array from 0, so type 2 takes kPictures[1]. The lower bound
    // matters because the type is unsigned: for 0 the subtraction would wrap round to a huge
    // index.
    return towerType >= 1 && towerType <= kPictures.size() ? kPictures[towerType - 1] : kPictures[0];
}

}  // namespace

WM_WINDOW(RuneTowerRwdUI);

RuneTypeRwdWidget::RuneTypeRwdWidget(Handle<Node> node) : UIView(std::move(node)) {
    runeTypeSprite = Bind<Sprite>("RuneSprite");
    runeTypeLabel = Bind<Label>("RuneTypeLabel");
    suitNumberLabel = Bind<Label>("SuitNumberLabel");
    suitAddLabel = Bind<Label>("SuitAddLabel");
}

void RuneTypeRwdWidget::Refresh(eRuneTypeDef type) {
    const Ref<RuneTypeConfig> row = RuneTypeConfigMgr::Instance().GetConfig(type);
    if (!row) {
        return;
    }
    RuneTool::SetRuneDoorTypeSprite(runeTypeSprite, static_cast<std::uint32_t>(type));
    const std::string suitName = MsgCfgTool::GetRuneTypeSuitName(type);
    runeTypeLabel->SetText(suitName);
    // The type's name is followed by the set size text in brackets.
    suitNumberLabel->SetText(Format("{0}({1})", MsgCfgTool::GetRuneTypeName(type),
                                    MsgCfgTool::GetMsgCfgFormat("RuneRwdTypeWidget_Suit", row->SuitNumber)));
    // SuitPercent is printed as a whole percentage without scaling, so 15 reads "+15%".
    suitAddLabel->SetText(Format("{0}+{1}%", suitName, row->SuitPercent));
}

void RuneTowerRwdUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    towerSprite = Bind<Sprite>("TopContainer/TowerSprite");
    towerNameSprite = Bind<Sprite>("TopContainer/TowerNameSprite");
    runeTypeRwdWiget = MakeRef<RuneTypeRwdWidget>(BindNode("DownContainer/RuneTypeRwdWidget"));
    // Node names count from 1 and the list from 0: RwdItem1Widget becomes place 0 and
    // RwdItem4Widget place 3.
    for (int number = 1; number <= kItemSlots; ++number) {
        rwdItemWidgetList.push_back(MakeRef<RewardItemWidget>(
            BindNode(Format("DownContainer/ItemRwdContainer/RwdItem{0}Widget", number))));
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

List<std::uint32_t> RuneTowerRwdUI::TowerItems(std::uint32_t towerType) {
    List<std::uint32_t> items;
    for (const Ref<RuneTowerConfig>& layer : RuneTowerConfigTool::GetRuneTowerCfg(towerType)) {
        for (const std::uint32_t item : layer->DropItemID) {
            // 0 stands for no item, and an item keeps the place where it was first met: layers
            // with {5, 7} and {7, 0, 9} give 5, 7, 9.
            if (item != 0 && !items.Contains(item)) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void RuneTowerRwdUI::ShowUI(std::uint32_t towerType) {
    if (!CheckLoadResource()) {
        return;
    }
    // The tower type is cast straight to a rune type, so this relies on the two numberings
    // agreeing.
    runeTypeRwdWiget->Refresh(static_cast<eRuneTypeDef>(towerType));
    // The slots still hold the last tower's items. Without this, a tower with two items would
    // leave the old ones in the third and fourth slots.
    for (const Ref<RewardItemWidget>& slot : rwdItemWidgetList) {
        slot->Clear();
    }
    const TowerPicture& picture = PictureOf(towerType);
    RuneTool::SetRuneSprite(towerSprite, std::string(picture.building));
    towerSprite->SetSize(picture.size);
    RuneTool::SetRuneSprite(towerNameSprite, std::string(picture.name));
    const List<std::uint32_t> items = TowerItems(towerType);
    // Stops at the shorter of the two lists: six items fill the four slots and the rest are left
    // out, while two items leave two slots empty.
    for (int place = 0; place < rwdItemWidgetList.Count() && items.HasIndex(place); ++place) {
        rwdItemWidgetList[place]->ShowRewardItem(
            MakeRef<RewardItem>(eRewardItemType::eRTT_Item, items[place], 1));
    }
    // Made visible only after everything is filled in, so the previous tower's content is not what
    // the window opens with.
    SetVisible(true);
}

}  // namespace wm
