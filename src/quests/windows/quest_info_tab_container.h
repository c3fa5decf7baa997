#pragma once

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "quests/windows/quest_info_ui_module.h"

namespace wm {

class AchieveQuestTabContainer;
class ScrollView;

/// One tab button of the quest window.
class QuestInfoTabWidget : public UIView {
public:
    using TabAction = Action<eQuestInfoUITabType, std::uint32_t>;

    QuestInfoTabWidget(Handle<Node> node, eQuestInfoUITabType tabType, TabAction onTabAction);

    void SetSelected(bool selected);
    void SetRedSprite(bool shown);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// The layout places the tab; the position is taken and left unused.
    void SetLocalPosition(Vec3) {}

private:
    void OnPress();

    eQuestInfoUITabType tabType;
    Handle<Node> nameLabel;
    Handle<Node> nameNoSelectedLabel;
    Handle<Node> selectedSprite;
    Handle<Node> noSelectedSprite;
    Handle<Node> redPointSprite;
    TabAction onTabAction;
    Ref<AchieveQuestTabContainer> achieveTabContainer;
};

class QuestInfoTabContainer : public UIView {
public:
    using ShowAction = Action<eQuestInfoUITabType, std::uint32_t>;

    QuestInfoTabContainer(Handle<Node> node, ShowAction onShowTab);

    Ref<QuestInfoTabWidget> GetQuestTabWidget(eQuestInfoUITabType tab) const {
        return questInfoTabDict.Get(tab);
    }

    /// Selects the tab's button and shows its page.
    void ShowTabInfo(eQuestInfoUITabType tab, std::uint32_t achieveType);

    /// Springs the tab list back to its top.
    void SprintTop();

private:
    Handle<ScrollView> uiScrollView;
    OrderedMap<eQuestInfoUITabType, Ref<QuestInfoTabWidget>> questInfoTabDict;
    ShowAction onShowTab;
};

}  // namespace wm
