#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"

namespace wm {

class ISettingUIModule;

enum class eSettingTabType : std::uint8_t {
    eSTT_Choose = 1,
    eSTT_Other = 2,
};

/// A tab button whose children "SelectedLabel", "SelectedSprite", "NoSelectedLabel" and "NoSelectedSprite"
/// show its two faces.
class SettingTabWidget : public UIView {
public:
    SettingTabWidget(Handle<Node> node, eSettingTabType type, Action<eSettingTabType> onTabAction);

    void SetSelected(bool selected);

private:
    Handle<Node> selectedLabel;
    Handle<Node> selectedSprite;
    Handle<Node> noSelectedLabel;
    Handle<Node> noSelectedSprite;
};

/// The tabs "TabButton1" and "TabButton2", by `eSettingTabType`.
class SettingTabContainer : public UIView {
public:
    SettingTabContainer(Handle<Node> node, Action<eSettingTabType> onShowTab);

    /// Marks the tab and shows its page.
    void ShowTabInfo(eSettingTabType type);

private:
    OrderedMap<eSettingTabType, Ref<SettingTabWidget>> settingTabDict;
    Action<eSettingTabType> onShowTab;
};

/// The settings window, with a page of settings and a page of other services. It always opens on the
/// settings page. A push that arrives while it is open does not reload it.
class SettingUI : public TBaseUI<SettingUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void ShowTab(eSettingTabType type);

    /// Hides every page, running their close steps, then shows this one.
    void ShowUIInfoModule(ISettingUIModule& module);
    void HideModules();

    Ref<SettingTabContainer> settingTabContainer;
    Ref<ISettingUIModule> chooseModule;
    Ref<ISettingUIModule> otherModule;

    /// In the order of their close steps.
    List<Ref<ISettingUIModule>> settingUIModuleDict;
};

}  // namespace wm
