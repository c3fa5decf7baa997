/*
 * Declares the strip of tabs and the single tab it is made of. A tab only reports its kind when
 * clicked; the strip holds the tabs, decides which one is selected and passes the kind on to its
 * own callback.
 */
#pragma once

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
enum class eAchievementType : int;

/// One kind's tab under the quest window's achievement tab.
class AchieveQuestTabWidget : public UIView {
public:
    using TabAction = Action<eAchievementType>;

    AchieveQuestTabWidget(Handle<Node> node, eAchievementType kind, TabAction onTabAction);

    void SetSelected(bool selected);
    void SetRedSprite(bool shown);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    eAchievementType GetTabType() const { return tabType; }

private:
    eAchievementType tabType;
    Handle<Label> selectLabel;
    Handle<Label> noSelectLabel;
    Handle<Node> redSprite;
    Handle<Node> selectSprite;
    Handle<Node> UnSelectSprite;
    TabAction onTabAction;
};

/// The strip of kind tabs that folds out under the achievement tab while it is selected.
class AchieveQuestTabContainer : public UIView {
public:
    using TabAction = Action<eAchievementType>;

    AchieveQuestTabContainer(Handle<Node> node, TabAction onTabAction);

    void SetVisable(bool visible);
    // Also runs the owner's callback, so calling it from code has the same effect as a click on
    // that tab.
    void ShowTabInfo(eAchievementType kind);
    void SetRedSprite(bool shown);
    // True only if achievements are unlocked and at least one step of the kind can be claimed.
    bool isHaveReadPoint(eAchievementType kind) const;
    bool IsVisible() const { return tabContainer->ActiveSelf(); }

    Ref<AchieveQuestTabWidget> GetTab(eAchievementType kind) const { return achieveTabDict.Get(kind); }

private:
    OrderedMap<eAchievementType, Ref<AchieveQuestTabWidget>> achieveTabDict;
    Handle<Node> tabContainer;
    Handle<Node> tabSprite;
    TabAction onTabAction;
};

}  // namespace wm
