#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgRuneConvertRes;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

class Label;
class RewardItemWidget;
class RuneWidget;
template <class TKey, class TValue>
class UIGridTemplate;

enum class eRuneConvertSortType : std::uint32_t {
    eRCST_Rarity = 1,
    eRCST_Type = 2,
    eRCST_Star = 3,
};

/// The three sort choices under the sort button.
class RuneConvertSortContainer : public UIView {
public:
    RuneConvertSortContainer(Handle<Node> node, Action<eRuneConvertSortType> onSort);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    eRuneConvertSortType GetSortType() const { return sortType; }

private:
    eRuneConvertSortType sortType = eRuneConvertSortType::eRCST_Rarity;
    Action<eRuneConvertSortType> onSortAction;
};

/// A bag rune with its check mark. Its name is its sort key, of eight digits.
class RuneConvertGridItem : public IGridItemValue {
public:
    using PickAction = Action<bool>;

    void Init(Handle<Node> node) override;
    void Clear() override;

    void Refresh(const Ref<MSG::MsgRuneDataInfo>& rune, std::uint32_t bagIndex, eRuneConvertSortType sort);
    void SetOnPick(PickAction action) { onRuneItemAction = std::move(action); }
    bool IsCheck() const;
    std::uint32_t GetIndex() const { return index; }

    static int SortKey(const MSG::MsgRuneDataInfo& rune, eRuneConvertSortType sort);

private:
    void onRuneWidgetClicked(const Ref<MSG::MsgRuneDataInfo>& rune);
    void OnLongPress();

    Ref<RuneWidget> runeWidget;
    Handle<Node> checkWidget;
    List<Handle<Node>> runeParts;
    std::uint32_t index = 0;
    PickAction onRuneItemAction;
};

/// Turns any number of bag runes into dust and pieces, after a preview of the yield and a question.
class RuneConvertUI : public TBaseUI<RuneConvertUI> {
public:
    std::string ResourceName() override { return "RuneConvertUI"; }

    /// The bag indexes picked, in list order.
    List<std::uint32_t> GetPickedIndexes() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void refreshRuneItem();
    void refreshDuskItem();
    void OnSort(eRuneConvertSortType sort);
    void OnConvert();
    void OnConvertRes(Ref<MSG::MsgRuneConvertRes> reply);

    Handle<Label> sortLabel;
    Ref<RuneConvertSortContainer> sortContainer;
    Handle<Label> runeNumberLabel;
    Ref<UIGridTemplate<std::uint32_t, RuneConvertGridItem>> runeGrid;
    Ref<RewardItemWidget> rwdItem1Widget;
    Ref<RewardItemWidget> rwdItem2Widget;
};

}  // namespace wm
