#pragma once

#include "items/rewards/reward_item_widget.h"

namespace wm {

/// A material that is needed, with how much is held; while some is lacking, a click tells where to get it.
/// The layout style `material_icon` fits it.
class GainApporchRewardItemWidget : public UIView {
public:
    explicit GainApporchRewardItemWidget(Handle<Node> node);

    void ShowItem(std::uint32_t item, std::uint32_t needed);
    void Clear();
    void SetVisible(bool visible) { icon.SetVisible(visible); }
    void SetNumberString(std::string text) { icon.SetNumberString(std::move(text)); }

    /// For the window's `OnPreOpen` and `OnPreClose`.
    void RegisterAutoRefresh();
    void UnregisterAutoRefresh();

private:
    void refresh();

    RewardItemWidget icon;
    Handle<Node> addSprite;
    Handle<Node> maskSprite;
    std::uint32_t itemId = 0;
    std::uint32_t needNumber = 0;
};

}  // namespace wm
