#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgArenaRankItem;
}

namespace wm {

class PodiumRankRow;
template <class TKey, class TValue>
class UIGridTemplate;

/// A trainer of the arena's ranks: medal or rank, head, level, name and points. A tap asks for the trainer.
class ArenaWorldRankWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<MSG::MsgArenaRankItem>& item);

private:
    Ref<MSG::MsgArenaRankItem> rankItem;
    Ref<PodiumRankRow> row;
};

/// The arena's ranks as the arena last heard them.
class ArenaWorldRankUI : public TBaseUI<ArenaWorldRankUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void refresh();

    Ref<UIGridTemplate<std::uint32_t, ArenaWorldRankWidget>> rankGrid;
};

}  // namespace wm
