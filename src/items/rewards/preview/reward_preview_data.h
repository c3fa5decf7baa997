#pragma once

#include <string>

#include "activities/activity_type.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgActivityRewardItem;
}  // namespace MSG

namespace wm {

/// One tab of a preview.
struct RewardPreviewUIData {
    /// A caption in a preview of no activity, else the name of a sprite.
    std::string tabName;
    std::string titleName;
    std::string titleSpriteName;
    eActivityType atyType{};
    List<Ref<MSG::MsgActivityRewardItem>> rewardItems;
};

using RewardPreviewTabs = List<Ref<RewardPreviewUIData>>;

/// A part of the preview window.
class IRewardPreviewContainer {
public:
    virtual ~IRewardPreviewContainer() = default;

    virtual void Refresh(eActivityType type, const RewardPreviewTabs& tabs, int selected) = 0;
    virtual void OnSelectTab(const Ref<RewardPreviewUIData>& tab) = 0;
};

}  // namespace wm
