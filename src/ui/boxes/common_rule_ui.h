#pragma once

#include "config/common_rule_config.h"
#include "engine/base/list.h"
#include "ui/framework/base_ui.h"
#include "ui/widgets/label_pair.h"

namespace wm {

class Sprite;
class Table;

/// The large rule window: a title, perhaps a picture, and numbered paragraphs.
class CommonRuleUI : public TBaseUI<CommonRuleUI> {
public:
    /// Nothing opens for a kind that the rule table lacks.
    void ShowUI(eRuleUIType type);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void Refresh();
    void ShowTitlePicture(const CommonRuleConfig& rule);
    void ShowParagraphs(const List<std::string>& paragraphs);

    eRuleUIType uiType = eRuleUIType::None;
    Handle<Label> titleLabel;
    Handle<Sprite> titleSprite;
    Handle<Table> ruleTable;
    Handle<Node> ruleTemplate;
    List<LabelPair> ruleLabelList;
    float defaultRuleTaleLocalY = 0;
};

}  // namespace wm
