/*
 * Fills rule records, taking name and description from the current language's columns and
 * splitting the description at ';'.
 */
#include "config/common_rule_config.h"

namespace wm {

WM_CONFIG_TABLE(CommonRuleConfigMgr);

void CommonRuleConfig::LoadByLine() {
    WM_READ_COLUMNS(RuleType, TitleAtlas, TitleBg);
    WM_READ_LANG_COLUMNS(RuleName);
    Description = StringTool::GetList<std::string>(GetLangString("Description"), ';');
}

}  // namespace wm
