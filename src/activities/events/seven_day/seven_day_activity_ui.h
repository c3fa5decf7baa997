#pragma once

#include "core/time_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class CommonTabContainer;
class SevenDayActivityLeftContainer;
class SevenDayActivityRightContainer;

/// The seven-day opening event: a tab for each day, which opens with the login count; the pets on show and
/// the point chests; and the chosen day's tasks and goods by category.
class SevenDayActivityUI : public TBaseUI<SevenDayActivityUI>, public ITimeModule {
public:
    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    /// The pet window's changes may have finished tasks.
    void RefreshPetInfoRedPoint();

    /// Whether the tab of that day, counted from 0, can be chosen.
    static bool IsDayUnlocked(int tab);

    int GetDayTabIndex() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void OnSelectTab(int index);
    void Refresh(bool reposition, bool resetSubIndex);
    void RefreshDayTabs();
    void updateRedSprite();
    void OnStateAction();

    Ref<CommonTabContainer> dayTabContainer;
    Ref<SevenDayActivityLeftContainer> leftContainer;
    Ref<SevenDayActivityRightContainer> rightContainer;
};

}  // namespace wm
