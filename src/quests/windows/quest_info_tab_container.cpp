/*
 * Builds the quest window's tab buttons and turns a press into a page change. A press runs the
 * button's action, which the container answers by unselecting the buttons, selecting the chosen
 * one and passing the tab and an achievement kind on to the window. The achievement tab goes by
 * way of its own strip of kinds, so one callback signature serves both sorts of tab.
 */
#include "quests/windows/quest_info_tab_container.h"

#include "activities/daily/achieve_quest_tab_container.h"
#include "activities/daily/achievement_config.h"
#include "engine/gui/controls/scroll_view.h"

namespace wm {
namespace {

using enum eQuestInfoUITabType;

constexpr Vec3 kTabListTop{0, 12, 0};
constexpr float kSpringStrength = 50;
constexpr eQuestInfoUITabType kTabs[] = {eQIUITT_Main, eQIUITT_Daily, eQIUITT_Achievement};

}  // namespace

QuestInfoTabWidget::QuestInfoTabWidget(Handle<Node> node, eQuestInfoUITabType tabType, TabAction onTabAction)
    : UIView(std::move(node)), tabType(tabType), onTabAction(std::move(onTabAction)) {
    nameLabel = BindNode("NameLabel");
    nameNoSelectedLabel = BindNode("NameNoSelectedLabel");
    selectedSprite = BindNode("SelectedSprite");
    noSelectedSprite = BindNode("NoSelectedSprite");
    redPointSprite = BindNode("RedSprite");
    OnClick({}, [this] { OnPress(); });
    if (tabType == eQIUITT_Achievement) {
        achieveTabContainer =
            MakeRef<AchieveQuestTabContainer>(BindNode("MenuContainer"), [this](eAchievementType kind) {
                // The constructor's parameter hides the member of the same name and has already
                // been moved from, so the member is named through this.
                this->onTabAction(eQIUITT_Achievement, static_cast<std::uint32_t>(kind));
            });
    }
}

void QuestInfoTabWidget::SetSelected(bool selected) {
    nameLabel->SetActive(selected);
    selectedSprite->SetActive(selected);
    nameNoSelectedLabel->SetActive(!selected);
    noSelectedSprite->SetActive(!selected);
    if (achieveTabContainer) {
        achieveTabContainer->SetVisable(selected);
    }
}

void QuestInfoTabWidget::SetRedSprite(bool shown) {
    redPointSprite->SetActive(shown);
    if (achieveTabContainer) {
        achieveTabContainer->SetRedSprite(shown);
    }
}

void QuestInfoTabWidget::OnPress() {
    // The achievement strip picks its first kind and passes it back.
    if (achieveTabContainer) {
        achieveTabContainer->ShowTabInfo(eAchievementType::eAT_CatchPet);
    } else {
        // The window reads the kind for the achievement tab only; here it just fills the argument.
        onTabAction(tabType, kAchieveCatchPet);
    }
}

QuestInfoTabContainer::QuestInfoTabContainer(Handle<Node> node, ShowAction onShowTab)
    : UIView(std::move(node)),
      uiScrollView(Bind<ScrollView>("TabScrollView")),
      onShowTab(std::move(onShowTab)) {
    for (const eQuestInfoUITabType tab : kTabs) {
        // The layout names each button by its tab's enum number, so a renumbered enum no longer
        // finds its node.
        const auto path = Format("TabScrollView/TabButton{0}", static_cast<std::uint32_t>(tab));
        questInfoTabDict.Set(tab,
                             MakeRef<QuestInfoTabWidget>(
                                 BindNode(path), tab,
                                 QuestInfoTabWidget::TabAction(this, &QuestInfoTabContainer::ShowTabInfo)));
    }
}

void QuestInfoTabContainer::ShowTabInfo(eQuestInfoUITabType tab, std::uint32_t achieveType) {
    // Unselecting also switches the achievement strip off. A kind chosen inside the strip comes
    // through here too, so the strip goes off and on again within that one call.
    for (const auto& [type, widget] : questInfoTabDict) {
        widget->SetSelected(false);
    }
    if (const Ref<QuestInfoTabWidget> widget = GetQuestTabWidget(tab)) {
        widget->SetSelected(true);
    }
    onShowTab(tab, achieveType);
}

void QuestInfoTabContainer::SprintTop() {
    uiScrollView->SpringTo(kTabListTop, kSpringStrength);
}

}  // namespace wm
