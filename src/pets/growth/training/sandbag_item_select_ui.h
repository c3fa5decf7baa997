/*
 * Declares a picker that holds its sorted ids, the marked id and the caller's action between Show
 * and the confirming click.
 */
#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class SandbagItemWidget;
template <class TKey, class TValue>
class UIGridTemplate;

/// Picks one of the bag's training items that pass a filter.
class SandbagItemSelectUI : public TBaseUI<SandbagItemSelectUI> {
public:
    void Show(Callback<bool(std::uint32_t)> filter, Action<std::uint32_t> onChoose);

protected:
    void OnInitUICtrl() override;

private:
    void Refresh(bool reposition);
    void onSelectItem(std::uint32_t id);
    void OnConfirm();

    Ref<UIGridTemplate<std::uint32_t, SandbagItemWidget>> itemGrid;
    // A position here is also the key of its cell in itemGrid.
    List<std::uint32_t> itemIds;
    // 0 means that nothing is marked.
    std::uint32_t selectItemId = 0;
    Action<std::uint32_t> onItemClick;
};

}  // namespace wm
