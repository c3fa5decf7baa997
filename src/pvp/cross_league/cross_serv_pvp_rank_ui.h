#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgCrossServerRankPlayerInfo;
}

namespace wm {

class PodiumRankRow;
template <class TKey, class TValue>
class UIMultiRowWrapContentTemplate;

/// A trainer of the cross-server league's ranks: medal or rank, head, level, name and points. A tap asks for
/// the trainer's details.
class CrossServPvpRankItemWidget : public ListCell {
public:
    void Init(Handle<Node> node) override;
    /// None blanks the row, for the places past the list's end.
    void Refresh(const Ref<MSG::MsgCrossServerRankPlayerInfo>& item);

private:
    Ref<MSG::MsgCrossServerRankPlayerInfo> rankItem;
    Ref<PodiumRankRow> row;
};

/// The cross-server league's whole list. A few rows are reused as it scrolls, so a long list costs no more
/// than a short one.
class CrossServPvpRankUI : public TBaseUI<CrossServPvpRankUI> {
public:
    static constexpr int kRows = 9;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void refresh(int crossFightType, int type);
    void FillRow(int key, int entry);

    Ref<UIMultiRowWrapContentTemplate<int, CrossServPvpRankItemWidget>> rankGrid;
    List<Ref<MSG::MsgCrossServerRankPlayerInfo>> shownList;
};

}  // namespace wm
