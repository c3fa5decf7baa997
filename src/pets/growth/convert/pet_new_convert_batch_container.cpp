/*
 * Previews which training items the marked pets yield and sends those pets off for conversion. The
 * selection belongs to the window; RefreshItems tallies it into grid cells and rankCountDict, from
 * which RefreshLimits and IsOverLimit then work. Passing a day's limit brings up a warning here
 * but does not stop OnConvert, which refuses only an empty selection or one that holds all the
 * team's hatched-out or grown pets.
 */
#include "pets/growth/convert/pet_new_convert_batch_container.h"

#include <algorithm>

#include "config/common_rule_config.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "net/net_mgr.h"
#include "pets/growth/convert/pet_new_convert_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;
// Keeps ranks apart in the sort key as long as the type number stays below 100.
constexpr int kRankWeight = 100;
constexpr int kTopRank = 5;

bool IsTeamPet(const Ref<MSG::MsgPetInfo>& pet) {
    return static_cast<bool>(PetMgr::Instance().GetTeamPetInfoByPetId(pet->petObjId));
}

}  // namespace

void PetNewConvertBatchItemGrid::Init(Handle<Node> node) {
    IGridItemValue::Init(node);
    rewardItemWidget = MakeRef<RewardItemWidget>(node);
}

void PetNewConvertBatchItemGrid::Refresh(const ItemConfig& item, std::uint32_t number) {
    rewardItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item.ID, number));
    SetName(SortKey(item));
}

// A rank 5 item of type 3 gives (5 - 5) * 100 + 3, so "000003", and a rank 4 item of the same type
// "000103". The zero padding makes the order as text agree with the order as numbers.
std::string PetNewConvertBatchItemGrid::SortKey(const ItemConfig& item) {
    const int key = (kTopRank - static_cast<int>(item.Rank)) * kRankWeight + Truncate<int>(item.Param2);
    return Format("{0:D6}", key);
}

PetNewConvertBatchContainer::PetNewConvertBatchContainer(Handle<Node> node, PetNewConvertUI& window)
    : IPetNewConvertContainer(std::move(node)), window(window) {
    tipLabel = Bind<Label>("BgContainer/TipLabel");
    itemGrid = MakeRef<ItemGrid>(Bind<Grid>("TopContainer/NewScrollView/Grid"),
                                 BindNode("TopContainer/NewScrollView/RwdItemWidget"));
    // Ranks run from 1 to 5 and the array from 0 to 4, hence the rank - 1 here and in
    // RefreshLimits.
    for (int rank = 1; rank <= PetConvertTool::kItemRankCount; ++rank) {
        rankLimitLabels[rank - 1] = Bind<Label>(Format("BgContainer/Rank{0}Limit/Label", rank));
    }
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "DownContainer/ConverButton", {this, &PetNewConvertBatchContainer::OnConvert},
        MSG_PETTRAIN_PETEXCHANGEITEM_RES);
    OnClick("BgContainer/TipButton", [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::PetRelease); });
}

// Lists every pet; those that may not go are held back by IsForbid instead.
bool PetNewConvertBatchContainer::Fliter(const Ref<MSG::MsgPetInfo>&, const PetConfig&) const {
    return true;
}

// Tests the same three conditions as IsCanAdd, but without a hint. A condition added to one
// belongs in the other too, or a pet would look free and then be refused.
bool PetNewConvertBatchContainer::IsForbid(const Ref<MSG::MsgPetInfo>& pet, const PetConfig&) const {
    return pet->isLock || PetMgr::Instance().IsCanDeletePet(pet->petObjId) != ePetCanDeleteType::ePCDT_None ||
           IsTeamPet(pet);
}

// The order decides which hint a pet with several obstacles gets: the deletion refusal first,
// which shows its own message, then the lock, then the team.
bool PetNewConvertBatchContainer::IsCanAdd(const Ref<MSG::MsgPetInfo>& pet) const {
    HintsUI& hints = HintsUI::Instance();
    if (PetConvertTool::RefuseDeletion(pet)) {
        return false;
    }
    if (pet->isLock) {
        hints.ShowByMsgId("PetNewCharacterPetSelector_0");
    } else if (IsTeamPet(pet)) {
        hints.ShowByMsgId("FixPetNewConvertBatchContainer_1");
    } else {
        return true;
    }
    return false;
}

OrderedMap<std::uint32_t, std::uint32_t> PetNewConvertBatchContainer::Tally(
    const List<std::uint64_t>& petObjIds) {
    OrderedMap<std::uint32_t, std::uint32_t> tally;
    for (const std::uint64_t petId : petObjIds) {
        const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfoByPetId(petId);
        const std::uint32_t itemId = pet ? PetConvertTool::YieldOf(*pet) : 0;
        // Pets that are not found or yield nothing are skipped, so the counts may add up to less
        // than the selection. Pets yielding items 7, 9 and 7 give 7 twice and 9 once.
        if (itemId != 0) {
            tally.Set(itemId, tally.Get(itemId) + 1);
        }
    }
    return tally;
}

void PetNewConvertBatchContainer::Refresh(bool isReposition) {
    // The items come first, because they rebuild the rankCountDict that the limits are worked out
    // from.
    RefreshItems(isReposition);
    RefreshLimits();
}

void PetNewConvertBatchContainer::RefreshItems(bool isReposition) {
    rankCountDict.clear();
    std::uint32_t key = 0;
    for (const auto& [itemId, count] : Tally(window.SelectedPetObjIds())) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
        if (!item) {
            // An item without a config row gets no cell and does not count toward its rank's limit
            // either.
            continue;
        }
        const auto rank = static_cast<int>(item->Rank);
        // The limit holds for a rank, not for an item, so items of different types but equal rank
        // are added together.
        rankCountDict.Set(rank, rankCountDict.Get(rank) + count);
        itemGrid->GetOrAdd(key)->Refresh(*item, count);
        ++key;
    }
    // Cells are keyed by position, not by item id, and are reused from one refresh to the next. If
    // five cells stand and the tally now has three items, cells 3 and 4 are left over and go.
    for (const std::uint32_t stale : itemGrid->GetAllGridItem().Keys()) {
        if (stale >= key) {
            itemGrid->Remove(stale, false);
        }
    }
    itemGrid->RePositionNow();
    if (isReposition) {
        itemGrid->SpringBeginDefault(kSpringStrength);
    }
}

void PetNewConvertBatchContainer::RefreshLimits() {
    for (int rank = 1; rank <= PetConvertTool::kItemRankCount; ++rank) {
        const std::uint32_t today = PetConvertTool::GetTodayConvertedValue(rank);
        const std::uint32_t most = PetConvertTool::GetDayMaxConvertValue(rank);
        const Handle<Label>& label = rankLimitLabels[rank - 1];
        if (rankCountDict.Contains(rank)) {
            const std::uint32_t after = today + rankCountDict.Get(rank);
            // The number shown stops at the limit: with 8 converted today, 5 marked and a limit of
            // 10, the label reads 10/10, and only the tip tells that the selection goes beyond it.
            label->SetText(Format("[356fb8]{0}[-][356fb8]/{1}[-]", std::min(most, after), most));
        } else {
            label->SetText(Format("[356fb8]{0}/{1}[-]", today, most));
        }
    }
    tipLabel->GetNode()->SetActive(IsOverLimit());
    tipLabel->SetText(MsgCfgTool::GetMessage("PetNewConvertUI_OutOfLimit"));
}

// Looks only at ranks that the marked pets yield. Reaching the limit exactly is still within it: 8
// today and 2 marked against 10 gives false, 3 marked gives true.
bool PetNewConvertBatchContainer::IsOverLimit() const {
    for (const auto& [rank, count] : rankCountDict) {
        if (PetConvertTool::GetTodayConvertedValue(rank) + count >
            PetConvertTool::GetDayMaxConvertValue(rank)) {
            return true;
        }
    }
    return false;
}

void PetNewConvertBatchContainer::Clear() {
    itemGrid->RemoveAll();
    // Emptied along with the cells, since IsOverLimit would otherwise go on counting pets of the
    // former selection.
    rankCountDict.clear();
}

// Empty slots and eggs are passed over, so one other team pet missing from the list is enough for
// false. A team without any such pet gives true for every list.
bool PetNewConvertBatchContainer::isContaineAllTeamPet(const List<std::uint64_t>& petObjIds) {
    for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (pet && !pet->isEgg && !petObjIds.Contains(pet->petObjId)) {
            return false;
        }
    }
    return true;
}

void PetNewConvertBatchContainer::OnConvert() {
    const List<std::uint64_t>& selected = window.SelectedPetObjIds();
    if (selected.empty()) {
        return HintsUI::Instance().ShowByMsgId("PetNewConvertBatchContainer_0");
    }
    if (isContaineAllTeamPet(selected)) {
        return HintsUI::Instance().ShowByMsgId("PetNewConvertBatchContainer_1");
    }
    PetMgr::Instance().PetExchangeItem(selected);
    // Comes after the send, because selected may refer to the window's own list.
    window.ClearSelection();
}

}  // namespace wm
