/*
 * Shows one set of rules as a title, an optional picture and numbered paragraphs. ShowUI stores
 * the type and opens the window, and opening refreshes the contents from the configuration of that
 * type. Paragraph rows are cloned from a template and reused between openings.
 */
#include "ui/boxes/common_rule_ui.h"

#include "core/game_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(CommonRuleUI);

void CommonRuleUI::OnInitUICtrl() {
    titleLabel = Bind<Label>("BgContainer/TitleLabel");
    titleSprite = Bind<Sprite>("ScrollView/RuleItem/BgRuleContainer/BgVsSprite");
    ruleTable = Bind<Table>("ScrollView/RuleItem/RuleContainer");
    ruleTemplate = BindNode("ScrollView/RuleItem/RuleContainer/RuleWidget");
    ruleLabelList.clear();
    // Taken before any refresh moves the table, as ShowTitlePicture needs the layout's own height
    // to return to.
    defaultRuleTaleLocalY = ruleTable->GetNode()->LocalPosition().y;
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void CommonRuleUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

void CommonRuleUI::ShowUI(eRuleUIType type) {
    // Stored before the window opens, because the refresh on opening reads it. A type without a
    // configuration opens nothing.
    uiType = type;
    if (CommonRuleConfigMgr::Instance().IsContain(type)) {
        SetVisible(true);
    }
}

void CommonRuleUI::Refresh() {
    const Ref<CommonRuleConfig> rule = CommonRuleConfigMgr::Instance().GetConfig(uiType);
    if (!rule) {
        return;
    }
    titleLabel->SetText(rule->RuleName);
    ShowTitlePicture(*rule);
    ShowParagraphs(rule->Description);
}

void CommonRuleUI::ShowTitlePicture(const CommonRuleConfig& rule) {
    // A dash in either field means that there is no picture.
    const bool hasPicture = rule.TitleAtlas != "-" && rule.TitleBg != "-";
    titleSprite->GetNode()->SetActive(hasPicture);
    if (hasPicture) {
        UILogicToolMgr::Instance().SetSpriteWithAtlasName(titleSprite, rule.TitleAtlas, rule.TitleBg);
    }
    Vec3 position = ruleTable->GetNode()->LocalPosition();
    position.y = hasPicture ? defaultRuleTaleLocalY : 0;
    ruleTable->GetNode()->SetLocalPosition(position);
}

void CommonRuleUI::ShowParagraphs(const List<std::string>& paragraphs) {
    // Rows are added but never removed: after five paragraphs, a rule with three reuses the first
    // three rows and hides the other two.
    while (ruleLabelList.Count() < paragraphs.Count()) {
        const Handle<Node> row = GameTool::AddChild(ruleTable->GetNode(), ruleTemplate);
        ruleLabelList.push_back(
            {row->Get<Label>("ItemStartSprite/Label"), row->Get<Label>("ContentLabel"), row});
    }
    for (int place = 0; place < ruleLabelList.Count(); ++place) {
        if (place < paragraphs.Count()) {
            // Places count from 0 and the printed numbers from 1.
            ruleLabelList[place].Refresh(Format("{0}、", place + 1), paragraphs[place]);
        } else {
            ruleLabelList[place].SetVisible(false);
        }
    }
    // Asked for last, once the rows have their texts and the spare ones are hidden.
    ruleTable->RequestReposition();
}

}  // namespace wm
