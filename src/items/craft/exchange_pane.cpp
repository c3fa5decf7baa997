/*
 * Keeps how many times an exchange is to be made and shows what it takes and gives. The buttons
 * propose a count to `Judgement`, which stores a possible one and calls `onCountChanged`; the
 * owner then calls `Recount` and `ShowItems`, in that order, since the numbers shown depend on the
 * count.
 */
#include "items/craft/exchange_pane.h"

#include <algorithm>
#include <limits>

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/craft/item_exchange_config.h"
#include "items/item_mgr.h"

namespace wm {

ExchangePane::ExchangePane(Handle<Node> node, Action<> onCountChanged, Action<> onConvert)
    : UIView(std::move(node)),
      leftItem(BindNode("TopContainer/RwdItemWidget1")),
      rightItem(BindNode("TopContainer/RwdItemWidget2")),
      numberLabel(Bind<Label>("DownContainer/NumLabel")),
      onCountChanged(std::move(onCountChanged)) {
    // Widened to signed 64 bits before the step, so that minus at 0 proposes -1, which is refused,
    // and no step wraps round.
    OnSilentClick("DownContainer/MinusButton", [this] { Judgement(std::int64_t{currentConvertNumber} - 1); });
    OnSilentClick("DownContainer/AddButton", [this] { Judgement(std::int64_t{currentConvertNumber} + 1); });
    OnSilentClick("DownContainer/MaxButton", [this] { Judgement(maxCanConvertNumber); });
    OnSilentClick("DownContainer/ConverButton", std::move(onConvert));
}

namespace {

std::uint32_t OldCount(const ItemExchangeConfig& row) {
    // Raised to 0 before the cast, which would turn -1 into 4,294,967,295.
    return static_cast<std::uint32_t>(std::max(row.ConvertRatio.first, 0));
}

}  // namespace

void ExchangePane::Recount(const ItemExchangeConfig& row) {
    // A malformed ratio reads as none for none, and nothing can be exchanged.
    const std::uint32_t oldCount = OldCount(row);
    maxCanConvertNumber = oldCount > 0 ? ItemMgr::Instance().GetItemNumber(row.OldItemId) / oldCount : 0;
    // The cap comes last and may be 0, below the floor of 1, which `std::clamp` does not allow.
    // With 17 held at 5 each the limit is 3, and a count of 5 becomes 3; a count of 0 rises to 1
    // again once the bag allows it.
    currentConvertNumber = std::min(std::max(currentConvertNumber, 1U), maxCanConvertNumber);
    numberLabel->SetText(Format("{0}/{1}", currentConvertNumber, maxCanConvertNumber));
}

void ExchangePane::ShowItems(const ItemExchangeConfig& row, Ref<RewardItem> result) {
    leftItem.ShowRewardItem(
        MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row.OldItemId, ShownNumber(OldCount(row))));
    rightItem.ShowRewardItem(std::move(result));
}

void ExchangePane::Judgement(std::int64_t count) {
    if (count > 0 && count <= maxCanConvertNumber) {
        currentConvertNumber = static_cast<std::uint32_t>(count);
        onCountChanged();
    }
}

void ExchangePane::OnSilentClick(std::string_view path, Action<> action) {
    Bind<Button>(path)->SetOnClick({this, [action] { action(); }});
}

std::uint32_t ExchangePane::ShownNumber(std::uint32_t each) const {
    // Multiplied in 64 bits and then capped: 100,000 times 50,000 shows as 4,294,967,295 and not
    // as a wrapped remainder.
    const std::uint64_t total = std::uint64_t{std::max(currentConvertNumber, 1U)} * each;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(total, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace wm
