#pragma once

#include "activities/window/activity_page.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "ui/framework/base_ui.h"

namespace wm {

class ActivityTabContainer;
class Label;
class MainUIBackWidget;

/// The welfare and activity windows: one layout, one page per activity type, the tabs of the running
/// activities, and the red marks of the tabs and of the two HUD icons, which follow the state while it is
/// closed.
class ActivityUI : public TBaseUI<ActivityUI> {
public:
    /// The window of the type's use, on the type's page.
    void ShowUIByTabType(eActivityType type);

    /// The activity window, on the month cards.
    void ShowByActivity();

    /// The welfare window, on the first tab by priority.
    void ShowByWelfare();

    bool IsWelfare() const { return isWelfare; }

    template <class T>
    Ref<T> GetActivityModule() const {
        for (const Ref<IActivityUIModule>& page : pages) {
            if (const Ref<T> found = page.As<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Empty for a type that has no page.
    Ref<IActivityUIModule> GetActivityModule(eActivityType type) const;

    /// Makes the type's page the only one shown; nothing for a type that has no page.
    void ShowActivityModule(eActivityType type);

    /// Whether a page of the use has something to claim.
    bool IsHaveRedPoint(bool welfare) const;

    void updateRedSprite();

    void Init() override;
    void Release() override;

    static const List<eActivityType>& WelfareTypes();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void onActivityInfoAction();
    void BuildPages();
    void OpenAs(bool welfare, eActivityType type);
    static List<Event<>*> RedMarkEvents();
    static List<Event<std::uint32_t>*> RedMarkClaimEvents();

    Ref<MainUIBackWidget> backWidget;
    Handle<Label> titleLabel;
    Ref<ActivityTabContainer> tabContainer;
    List<Ref<IActivityUIModule>> pages;
    eActivityType eTabType{};
    bool isWelfare = false;
};

}  // namespace wm
