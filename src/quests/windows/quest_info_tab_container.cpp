#include "quests/windows/quest_info_tab_container.h"

#include "engine/base/pending.h"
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
}

void QuestInfoTabWidget::SetSelected(bool selected) {
    nameLabel->SetActive(selected);
    selectedSprite->SetActive(selected);
    nameNoSelectedLabel->SetActive(!selected);
    noSelectedSprite->SetActive(!selected);
    if (tabType == eQIUITT_Achievement) {
        Pending("AchieveQuestTabContainer.SetVisible");
    }
}

void QuestInfoTabWidget::SetRedSprite(bool shown) {
    redPointSprite->SetActive(shown);
    if (tabType == eQIUITT_Achievement) {
        Pending("AchieveQuestTabContainer.SetRedSprite");
    }
}

void QuestInfoTabWidget::OnPress() {
    // The achievement strip would pick its first kind and pass it back; without it, that kind goes at once.
    onTabAction(tabType, kAchieveCatchPet);
}

QuestInfoTabContainer::QuestInfoTabContainer(Handle<Node> node, ShowAction onShowTab)
    : UIView(std::move(node)),
      uiScrollView(Bind<ScrollView>("TabScrollView")),
      onShowTab(std::move(onShowTab)) {
    for (const eQuestInfoUITabType tab : kTabs) {
        const auto path = Format("TabScrollView/TabButton{0}", static_cast<std::uint32_t>(tab));
        questInfoTabDict.Set(tab,
                             MakeRef<QuestInfoTabWidget>(
                                 BindNode(path), tab,
                                 QuestInfoTabWidget::TabAction(this, &QuestInfoTabContainer::ShowTabInfo)));
    }
}

void QuestInfoTabContainer::ShowTabInfo(eQuestInfoUITabType tab, std::uint32_t achieveType) {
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
