#pragma once

#include <string>

#include "items/trade/store_item_widget.h"

namespace MSG {
struct MsgCommonStoreItem;
}  // namespace MSG

namespace wm {

struct CommonStoreItemConfig;

/// What every cell of a point store's good draws: its icon and price in the store's points, the day's limit,
/// and the lock while the guild is below the good's level.
class CommonStoreCell : public IStoreItemWidget {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

protected:
    /// The good's row once the cell shows it; none, with the cell left clear, for a good, row or store that
    /// is missing.
    Ref<CommonStoreItemConfig> DrawGood(Ref<MSG::MsgCommonStoreItem> good);

    /// The day's count beside its limit, as each list words it.
    virtual std::string LimitText(const MSG::MsgCommonStoreItem& good,
                                  const CommonStoreItemConfig& row) const = 0;

    static bool IsLockedFor(const CommonStoreItemConfig& row);

    Ref<MSG::MsgCommonStoreItem> msgStoreItem;

private:
    Handle<Node> lockContainer;
    Handle<Label> unlockDescLabel;
    Handle<Label> limitLabel;
};

}  // namespace wm
