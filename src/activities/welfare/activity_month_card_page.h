#pragma once

#include "activities/window/activity_page.h"

namespace wm {

class StoreMonthCardItemWidget;

/// The three passes of the charge table, as the store sells them.
class ActivityMonthCardUIModule : public IActivityUIModule {
public:
    explicit ActivityMonthCardUIModule(Handle<Node> node);

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<StoreMonthCardItemWidget> monthMonthCardWidget;
    Ref<StoreMonthCardItemWidget> goodMonthMonthCardWidget;
    Ref<StoreMonthCardItemWidget> foreverMonthCardWidget;
};

}  // namespace wm
