/*
 * Builds a folding strip of achievement tabs, one cloned from a prefab for each kind in
 * kStripKinds, and keeps their selection and red dots. A click goes from the tab to ShowTabInfo,
 * which moves the selection and then calls the owner's callback. The strip starts folded;
 * SetVisable opens and closes it.
 */
#include "activities/daily/achieve_quest_tab_container.h"

#include "activities/daily/achieve_quest_info_widget_tool.h"
#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_page_kinds.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"

namespace wm {
namespace {

constexpr float kTabX = -45;
constexpr float kFirstTabY = -100;
constexpr float kTabStep = 80;
constexpr float kArrowTurn = 90;

}  // namespace

AchieveQuestTabWidget::AchieveQuestTabWidget(Handle<Node> node, eAchievementType kind, TabAction onTabAction)
    : UIView(std::move(node)), tabType(kind), onTabAction(std::move(onTabAction)) {
    selectLabel = Bind<Label>("SelectedSprite/NameLabel");
    noSelectLabel = Bind<Label>("NoSelectedSprite/NameNoSelectedLabel");
    redSprite = BindNode("RedSprite");
    selectSprite = BindNode("SelectedSprite");
    UnSelectSprite = BindNode("NoSelectedSprite");
    const std::string name = MsgCfgTool::GetMsgByMsgId(Format("Achievement_Tab_{0}", static_cast<int>(kind)));
    selectLabel->SetText(name);
    noSelectLabel->SetText(name);
    // The this-> is needed: the bare name would mean the constructor's parameter, which has
    // already been moved from.
    OnClick({}, [this] { this->onTabAction(tabType); });
}

void AchieveQuestTabWidget::SetSelected(bool selected) {
    selectSprite->SetActive(selected);
    UnSelectSprite->SetActive(!selected);
}

void AchieveQuestTabWidget::SetRedSprite(bool shown) {
    redSprite->SetActive(shown);
}

AchieveQuestTabContainer::AchieveQuestTabContainer(Handle<Node> node, TabAction onTabAction)
    : UIView(std::move(node)), onTabAction(std::move(onTabAction)) {
    tabContainer = BindNode("MenuTabContainer");
    tabSprite = BindNode("Sprite");
    const Handle<Node> prefab = BindNode("MenuTabContainer/TabButtonPrefab");
    // Tabs run downwards: y is -100 for the first, -180 for the second and -260 for the third.
    float y = kFirstTabY;
    for (const eAchievementType kind : AchievementPageKinds::kStripKinds) {
        const Handle<Node> copy = prefab->Clone(tabContainer);
        copy->SetName(Format("TabButton{0}", static_cast<int>(kind)));
        copy->SetLocalPosition(Vec3(kTabX, y, 0));
        copy->SetActive(true);
        achieveTabDict.Set(
            kind,
            MakeRef<AchieveQuestTabWidget>(
                copy, kind, AchieveQuestTabWidget::TabAction(this, &AchieveQuestTabContainer::ShowTabInfo)));
        y -= kTabStep;
    }
    tabContainer->SetActive(false);
    prefab->SetActive(false);
}

void AchieveQuestTabContainer::SetVisable(bool visible) {
    // Rotate turns the sprite by an amount, not to an angle, so a repeated call with the same
    // state must stop here or the sprite would drift by another 90 degrees. Opening turns it by
    // -90 and closing by +90, which brings it back.
    if (visible == tabContainer->ActiveSelf()) {
        return;
    }
    tabSprite->Rotate(Vec3(0, 0, visible ? -kArrowTurn : kArrowTurn));
    tabContainer->SetActive(visible);
}

void AchieveQuestTabContainer::ShowTabInfo(eAchievementType kind) {
    for (const auto& [tabKind, tab] : achieveTabDict) {
        tab->SetSelected(false);
    }
    // A kind without a tab leaves every tab unselected, yet the owner is still told about it.
    if (const Ref<AchieveQuestTabWidget> tab = GetTab(kind)) {
        tab->SetSelected(true);
    }
    onTabAction(kind);
}

void AchieveQuestTabContainer::SetRedSprite(bool shown) {
    for (const auto& [kind, tab] : achieveTabDict) {
        // With shown false every dot goes out and the steps are not examined.
        tab->SetRedSprite(shown && isHaveReadPoint(kind));
    }
}

bool AchieveQuestTabContainer::isHaveReadPoint(eAchievementType kind) const {
    if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Achieve)) {
        return false;
    }
    // Find gives null for a kind that has no steps, which counts as no dot.
    const List<Ref<AchievementConfig>>* steps = AchievementConfigMgr::Instance().SortedCfgDict().Find(kind);
    return steps && AchieveQuestInfoWidgetTool::IsHaveRedPoint(*steps);
}

}  // namespace wm
