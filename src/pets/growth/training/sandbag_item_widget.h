#pragma once

#include <cstdint>

#include "ui/framework/list_cell.h"

namespace wm {

class RewardItemWidget;

/// A training item in the sandbag windows; a chosen one is marked.
class SandbagItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    void SetOnItemClick(Action<std::uint32_t> action) { onItemClick = std::move(action); }
    void Refresh(std::uint32_t id);
    std::uint32_t GetItemId() const { return itemId; }
    void SetSelect(bool selected);

private:
    Ref<RewardItemWidget> rewardItemWidget;
    Handle<Node> selectSprite;
    Handle<Node> maskingSprite;
    Action<std::uint32_t> onItemClick;
    std::uint32_t itemId = 0;
};

}  // namespace wm
