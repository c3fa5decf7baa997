/*
 * Runs a window of two tabs, each with its page. A click goes from the tab widget to the
 * container, which marks the tab, and on to the window, which closes all pages and opens the
 * chosen one. Opening the window takes the same path with the first tab. Closing it runs the close
 * step of the pages, which is where the settings page sends its changes.
 */
#include "social/settings/setting_ui.h"

#include "engine/base/format.h"
#include "social/settings/setting_ui_modules.h"

namespace wm {
namespace {

constexpr int kTabCount = 2;

}  // namespace

WM_WINDOW(SettingUI);

SettingTabWidget::SettingTabWidget(Handle<Node> node, eSettingTabType type,
                                   Action<eSettingTabType> onTabAction)
    : UIView(std::move(node)) {
    OnClick({}, [type, onTabAction = std::move(onTabAction)] { onTabAction(type); });
    selectedLabel = BindNode("SelectedLabel");
    selectedSprite = BindNode("SelectedSprite");
    noSelectedLabel = BindNode("NoSelectedLabel");
    noSelectedSprite = BindNode("NoSelectedSprite");
}

void SettingTabWidget::SetSelected(bool selected) {
    selectedLabel->SetActive(selected);
    selectedSprite->SetActive(selected);
    noSelectedLabel->SetActive(!selected);
    noSelectedSprite->SetActive(!selected);
}

SettingTabContainer::SettingTabContainer(Handle<Node> node, Action<eSettingTabType> onShowTab)
    : UIView(std::move(node)), onShowTab(std::move(onShowTab)) {
    // Tab numbers double as the values of eSettingTabType, which start at 1: TabButton1 gets
    // eSTT_Choose and TabButton2 gets eSTT_Other. A new tab needs the next value, a higher
    // kTabCount and a case in ShowTab.
    for (int number = 1; number <= kTabCount; ++number) {
        const auto type = static_cast<eSettingTabType>(number);
        settingTabDict.Set(type, MakeRef<SettingTabWidget>(
                                     BindNode(Format("TabButton{0}", number)), type,
                                     Action<eSettingTabType>{this, &SettingTabContainer::ShowTabInfo}));
    }
}

void SettingTabContainer::ShowTabInfo(eSettingTabType type) {
    // Unmarking every tab first means that the former one need not be remembered.
    for (const Ref<SettingTabWidget>& tab : settingTabDict.Values()) {
        tab->SetSelected(false);
    }
    if (settingTabDict.Contains(type)) {
        settingTabDict.Get(type)->SetSelected(true);
    }
    onShowTab(type);
}

void SettingUI::OnInitUICtrl() {
    BaseUI::OnInitUICtrl();
    settingTabContainer = MakeRef<SettingTabContainer>(BindNode("TabContainer"),
                                                       Action<eSettingTabType>{this, &SettingUI::ShowTab});
    chooseModule = MakeRef<ChooseSettingUIModule>(BindNode("InfoContainer/SettingContainer"));
    otherModule = MakeRef<OtherSettingUIModule>(BindNode("InfoContainer/OtherContainer"));
    settingUIModuleDict = {chooseModule, otherModule};
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BgContainer/CloseButton");
}

void SettingUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    settingTabContainer->ShowTabInfo(eSettingTabType::eSTT_Choose);
}

void SettingUI::OnPreClose() {
    BaseUI::OnPreClose();
    HideModules();
}

void SettingUI::ShowTab(eSettingTabType type) {
    switch (type) {
        case eSettingTabType::eSTT_Choose:
            ShowUIInfoModule(*chooseModule);
            break;
        case eSettingTabType::eSTT_Other:
            ShowUIInfoModule(*otherModule);
            break;
    }
}

void SettingUI::ShowUIInfoModule(ISettingUIModule& module) {
    // The page to be shown is closed too, so a click on the current tab runs its close step and
    // then its open step.
    HideModules();
    module.SetVisible(true);
}

void SettingUI::HideModules() {
    for (const Ref<ISettingUIModule>& module : settingUIModuleDict) {
        module->SetVisible(false);
    }
}

}  // namespace wm
