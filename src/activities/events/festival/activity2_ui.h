#pragma once

#include <cstdint>
#include <optional>

#include "activities/activity_type.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgFestivalPayGetRwdRes;
}

namespace wm {

class Grid;
class IActivityUIModule;
class Label;
class MainUIBackWidget;

/// The festival types that the festival window serves.
struct Activity2ShowList {
    static const wm::List<eActivityType>& List();
};

/// One tab of the festival window: a reward type of a festival.
class Activity2TabWidet : public UIView {
public:
    using TabAction = Action<eActivityType, std::uint32_t>;

    Activity2TabWidet(Handle<Node> node, eActivityType type, std::uint32_t index, TabAction onTabAction);

    void SetTabName(const std::string& text);
    void SetSelected(bool selected);
    void SetRedSprite(bool shown);
    void SetLimitedTimeSprite(bool shown);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    eActivityType GetTabType() const { return tabType; }

private:
    eActivityType tabType;
    std::uint32_t index;
    Handle<Node> selectedWidget;
    Handle<Label> selectLabel;
    Handle<Node> unSelectedWidget;
    Handle<Label> unselectLabel;
    Handle<Node> redSprite;
    Handle<Node> limitedSprite;
    TabAction onTabAction;
};

/// The festival window's tabs, cloned from a template for each reward type of each running festival.
class Activity2TabContainer : public UIView {
public:
    /// `showPage` shows the page of a type and index.
    Activity2TabContainer(Handle<Node> node, Activity2TabWidet::TabAction showPage);

    void Refresh(eActivityType type, std::uint32_t index);
    void ShowTabInfo(eActivityType type, std::uint32_t index);

    /// None for a type without tabs or an index past them.
    Ref<Activity2TabWidet> GetActivityTabWidet(eActivityType type, int index) const;
    List<Ref<Activity2TabWidet>> GetActivityTabWidets(eActivityType type) const;
    eActivityType GetChatTabType() const { return eTabType; }
    std::uint32_t GetChatTabIndex() const { return tabIndex; }
    void RepositionNow();

private:
    Handle<Node> tabTemplate;
    Handle<Grid> tabGrid;
    OrderedMap<eActivityType, List<Ref<Activity2TabWidet>>> chatTabDict;
    eActivityType eTabType{};
    std::uint32_t tabIndex = 0;
    Activity2TabWidet::TabAction showPage;
};

/// The festival window's pages: for each running festival an exchange page, then a shop page for each reward
/// type from 1 up.
class Activity2BodyContainer : public UIView {
public:
    explicit Activity2BodyContainer(Handle<Node> node);

    void Refresh(eActivityType type, std::uint32_t index);
    void ShowActivityModule(eActivityType type, std::uint32_t index);

    /// Each page's answer, in page order.
    List<bool> IsHaveRedPoint(eActivityType type) const;
    bool IsHaveRedPoint() const;
    List<Ref<IActivityUIModule>> GetActivityModule(eActivityType type) const;

private:
    Handle<Node> exchangeTemplate;
    Handle<Node> festivalTemplate;
    OrderedMap<eActivityType, List<Ref<IActivityUIModule>>> activityUIModuleDict;
};

/// The festival's own window, made from the activity list. The main screen opens the script library's
/// festival window instead.
class Activity2UI : public TBaseUI<Activity2UI> {
public:
    /// Asks the script library for its festival window; nothing when it has none.
    static void Show();

    void Init() override;
    void Release() override;

    void ShowUIByTabType(eActivityType type, std::uint32_t index);
    void Refresh(eActivityType type, std::uint32_t index);
    void ShowActivityModule(eActivityType type, std::uint32_t index);
    List<Ref<IActivityUIModule>> GetActivityModule(eActivityType type) const;
    eActivityType GetTabType() const { return eTabType; }
    std::uint32_t GetTabIndex() const { return tabIndex; }
    bool IsHaveRedPoint() const;
    List<bool> IsHaveRedPoint(eActivityType type) const;
    void updateRedSprite();

    /// The highest reward type of the festival's entries, when it is open and has one from 1 up.
    static std::optional<std::uint32_t> LastRewardType(eActivityType type);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void onActivityInfoAction();
    void OnFestivalInfoUpdateAction();
    void OnGetFestivalRwdAction(Ref<MSG::MsgFestivalPayGetRwdRes> reply);

    Ref<MainUIBackWidget> backWidget;
    Ref<Activity2TabContainer> tabContainer;
    Ref<Activity2BodyContainer> bodyContainer;
    eActivityType eTabType = eActivityType::eATYT_FestivalPay;
    std::uint32_t tabIndex = 0;
};

}  // namespace wm
