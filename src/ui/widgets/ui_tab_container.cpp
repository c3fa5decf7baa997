/*
 * Keeps a strip of tab buttons in which one tab at a time is marked. A click hands the tab's
 * number to `SelectTab`, which an optional check may turn down. Otherwise the number is stored,
 * the sprites of every tab are switched, and the owner's handler runs last.
 */
#include "ui/widgets/ui_tab_container.h"

#include "engine/base/format.h"

namespace wm {

UITabWidget::UITabWidget(Handle<Node> node, int tabIndex, Action<int> onTabAction)
    : UIView(std::move(node)),
      selectedSprite(BindNode("SelectedSprite")),
      noSelectedSprite(BindNode("NoSelectedSprite")) {
    OnClick("", [onTabAction, tabIndex] { onTabAction(tabIndex); });
}

void UITabWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
    noSelectedSprite->SetActive(!selected);
}

UITabContainer::UITabContainer(Handle<Node> container, Action<int> onTabAction, int tabCount,
                               std::string_view path)
    : UIView(std::move(container)), onTabAction(std::move(onTabAction)) {
    const Action<int> select(this, &UITabContainer::SelectTab);
    for (int number = 1; number <= tabCount; ++number) {
        tabs.push_back(
            MakeRef<UITabWidget>(BindNode(Format("{0}/Tab{1}Button", path, number)), number, select));
    }
}

void UITabContainer::SelectTab(int number) {
    // Numbers start at 1 and the list at 0. With three tabs, 3 becomes index 2 and passes, while 4
    // becomes index 3 and is dropped before the check is asked. The check also applies to calls
    // from code, not just to clicks.
    if (!tabs.HasIndex(number - 1) || (clickCheckFunc && !clickCheckFunc(number))) {
        return;
    }
    // Stored before the handler runs, so that a handler asking `GetCurTabIndex` gets the new tab.
    tabIndex = number;
    for (int index = 0; index < tabs.Count(); ++index) {
        tabs[index]->SetSelected(index == number - 1);
    }
    onTabAction(number);
}

void UITabContainer::SetTabVisible(int number, bool visible) {
    if (tabs.HasIndex(number - 1)) {
        tabs[number - 1]->SetVisible(visible);
    }
}

}  // namespace wm
