#pragma once

#include "activities/window/activity_page.h"

namespace wm {

class RewardItemWidget;

/// The day's single payment: only its time and description, since the server's offer fills nothing more.
class ActivityDailyOnePayUIModule : public IActivityUIModule {
public:
    explicit ActivityDailyOnePayUIModule(Handle<Node> node);

private:
    List<Ref<RewardItemWidget>> rwdItemWidgetList;
};

}  // namespace wm
