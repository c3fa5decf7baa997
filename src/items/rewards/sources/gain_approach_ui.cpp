/*
 * Opens a window on one item and lists its sources as rows. Show keeps the item's config and
 * either opens the window or redraws it; opening subscribes to item and fight news, and closing
 * unsubscribes. Refresh turns the config's sources into rows, which are pooled and reused from one
 * item to the next. Its flag separates a new item or opening from a mere update of the numbers.
 */
#include "items/rewards/sources/gain_approach_ui.h"

#include "world/npc/fight/npc_fight_mgr.h"

#include "core/edition.h"
#include "engine/base/log.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/sources/gain_approach_widget.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr Vec3 kOpeningPlace{307, 174, 0};

}  // namespace

WM_WINDOW(GainApproachUI);

bool GainApproachUI::IsCanSweep(eAccessType type) {
    return type == eAccessType::eAT_NPCFight || type == eAccessType::eAT_Club;
}

void GainApproachUI::Show(std::uint32_t itemId) {
    Show(ItemConfigMgr::Instance().GetConfig(itemId));
}

void GainApproachUI::Show(Ref<ItemConfig> item) {
    if (Edition::IsVest() || !item) {
        return;
    }
    if (item->MainAccess.empty()) {
        HintsUI::Instance().ShowByMsgId("GainApproachUI_1");
        return;
    }
    // Stored before the window is made visible, because OnPreOpen reads it and closes the window
    // again when it is null.
    itemCfg = std::move(item);
    if (IsVisible()) {
        Refresh(true);
    } else {
        SetVisible(true);
    }
}

void GainApproachUI::OnInitUICtrl() {
    icon = MakeRef<RewardItemWidget>(BindNode("TopContainer/RwdItemWidget"));
    approachList.clear();
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void GainApproachUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Only an item with sources is shown.
    if (!itemCfg) {
        SetVisible(false);
        return;
    }
    // Both subscriptions pass false: an update must not scroll the list back under the player's
    // finger, and fight news must not itself send new requests for fight news.
    ItemMgr::Instance().OnItemSyncAction.Add(this, [this] { Refresh(false); });
    NpcFightMgr::Instance().OnNpcFightInfoAction.Add(this, [this] { Refresh(false); });
    Refresh(true);
}

void GainApproachUI::OnPreClose() {
    BaseUI::OnPreClose();
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
    NpcFightMgr::Instance().OnNpcFightInfoAction.RemoveAll(this);
}

void GainApproachUI::Refresh(bool isOpening) {
    icon->ShowItemConfig(itemCfg);
    Bind<Label>("TopContainer/NewLabel")->SetText(itemCfg->Name);
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(itemCfg->ID);
    Bind<Label>("TopContainer/NewLabel (1)")->SetText(MsgCfgTool::GetMsgCfgFormat("GainApproachUI_0", held));
    Bind<Label>("TopContainer/DescContainer/DescLabel")->SetText(itemCfg->Description);

    int rows = 0;
    for (int source = 0; source < itemCfg->MainAccess.Count(); ++source) {
        // MainAccess and SubAccess run in parallel: the parameters of source 2 are at
        // SubAccess[2]. The first source without its partner ends the list, and the rows before it
        // stay.
        if (!itemCfg->SubAccess.HasIndex(source)) {
            Log::Error("Item {0} has more sources than sub-sources", itemCfg->ID);
            break;
        }
        const auto type = static_cast<eAccessType>(itemCfg->MainAccess[source]);
        // These types get one row for each parameter, the others one row for all. A gift bag
        // source with {11, 12} makes two rows; a store source with the same list makes one.
        if (type == eAccessType::eAT_GiftBag || IsCanSweep(type)) {
            for (const int param : itemCfg->SubAccess[source]) {
                ShowRow(rows++, type, {param}, isOpening);
            }
        } else {
            ShowRow(rows++, type, itemCfg->SubAccess[source], isOpening);
        }
    }
    // `rows` now holds the number of rows in use. If 5 exist and 3 were filled, places 3 and 4 are
    // hidden and kept for later.
    for (; rows < approachList.Count(); ++rows) {
        approachList[rows]->SetVisible(false);
    }
    if (isOpening) {
        Bind<Grid>("NewScrollView/Grid")->Reposition();
        Bind<ScrollView>("NewScrollView")->ScrollTo(kOpeningPlace, Vec2(0));
    }
}

void GainApproachUI::ShowRow(int place, eAccessType type, const List<int>& params, bool isOpening) {
    // Places come in rising order without gaps, so a missing one is exactly the next to append,
    // and one new copy is enough.
    if (!approachList.HasIndex(place)) {
        const Handle<Node> rowTemplate = BindNode("NewScrollView/Grid/Widget");
        approachList.push_back(MakeRef<GainApproachWidget>(rowTemplate->Clone(rowTemplate->Parent())));
    }
    approachList[place]->Refresh(type, params);
    if (isOpening && IsCanSweep(type)) {
        approachList[place]->RequestNpcInfo();
    }
}

}  // namespace wm
