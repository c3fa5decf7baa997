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
class UIGridTemplate;

/// A trainer of the cross-server league's ranks: medal or rank, head, level, name and points. A tap asks for
/// the trainer's details.
class CrossServPvpRankItemWidget : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgCrossServerRankPlayerInfo>& item);

private:
    Ref<MSG::MsgCrossServerRankPlayerInfo> rankItem;
    Ref<PodiumRankRow> row;
};

/// The cross-server league's whole list, a row for each place.
class CrossServPvpRankUI : public TBaseUI<CrossServPvpRankUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void refresh(int crossFightType, int type);

    Ref<UIGridTemplate<std::uint32_t, CrossServPvpRankItemWidget>> rankGrid;
};

}  // namespace wm
