#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

enum class eQuestInfoUITabType : std::uint32_t {
    eQIUITT_None = 0,
    eQIUITT_Main = 1,
    eQIUITT_Daily = 2,
    eQIUITT_Achievement = 3,
};

/// The achievement kind that the achievement tab opens on.
inline constexpr std::uint32_t kAchieveCatchPet = 1;

/// One page of the quest window, visible while its root is active.
class IQuestInfoUIModule : public UIView {
public:
    using UIView::UIView;
    virtual ~IQuestInfoUIModule() = default;

    virtual bool IsHaveRedPoint() const { return false; }
    virtual void Refresh() {}
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}

    /// The hook runs whether or not the page was visible before.
    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }
};

}  // namespace wm
