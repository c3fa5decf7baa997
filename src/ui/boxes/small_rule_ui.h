#pragma once

#include <cstdint>
#include <string>

#include "config/common_rule_config.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class ScrollView;

/// The compact rule window, behind most help buttons: a feature's numbered paragraphs as one text.
class SmallRuleUI : public TBaseUI<SmallRuleUI> {
public:
    std::string ResourceName() override;

    /// Nothing opens for a kind that has no paragraphs in the rule table.
    void ShowUI(eRuleUIType type);
    void ShowUIByValue(std::uint32_t type) { ShowUI(static_cast<eRuleUIType>(type)); }

protected:
    void OnInitUICtrl() override;

private:
    Handle<ScrollView> uiScrollView;
    Handle<Label> contentLabel;
};

}  // namespace wm
