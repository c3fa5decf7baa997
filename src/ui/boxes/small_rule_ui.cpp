/*
 * Shows a feature's rule paragraphs as one scrollable, numbered text. ShowUI looks the rule up,
 * joins its paragraphs, scrolls to the top and opens the window.
 */
#include "ui/boxes/small_rule_ui.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

constexpr Vec3 kTopOfText{0, 260, 0};
constexpr float kSpringStrength = 50;

std::string NumberedText(const List<std::string>& paragraphs) {
    List<std::string> numbered;
    for (const std::string& paragraph : paragraphs) {
        // The count is read before the paragraph is added, hence the + 1. Paragraphs A and B
        // become "1、A" and "2、B" with an empty line between them.
        numbered.push_back(Format("{0}、{1}", numbered.Count() + 1, paragraph));
    }
    return Join(numbered, "\n\n");
}

}  // namespace

WM_WINDOW(SmallRuleUI);

std::string SmallRuleUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void SmallRuleUI::OnInitUICtrl() {
    uiScrollView = Bind<ScrollView>("ScrollView");
    contentLabel = Bind<Label>("ScrollView/DescLabel");
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BgContainer/CloseButton");
}

void SmallRuleUI::ShowUI(eRuleUIType type) {
    const Ref<CommonRuleConfig> rule = CommonRuleConfigMgr::Instance().GetConfig(type);
    // The load comes last, so a kind without text does not load the window for nothing.
    if (!rule || rule->Description.empty() || !CheckLoadResource()) {
        return;
    }
    contentLabel->SetText(NumberedText(rule->Description));
    // The view is shared by all rules, and an earlier one may have been left scrolled down.
    uiScrollView->SpringTo(kTopOfText, kSpringStrength);
    SetVisible(true);
}

}  // namespace wm
