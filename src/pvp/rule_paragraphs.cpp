/*
 * Spreads a rule text over a fixed set of labels found by Bind, which must run before Show for
 * anything to appear.
 */
#include "pvp/rule_paragraphs.h"

#include <algorithm>
#include <string>

#include "core/string_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"

namespace wm {

void RuleParagraphs::Bind(const Handle<Node>& ruleContainer, int rows) {
    labels.clear();
    for (int row = 1; row <= rows; ++row) {
        labels.push_back(ruleContainer->Get<Label>(Format("Rule{0}Container/ContentLabel", row)));
    }
}

int RuleParagraphs::Show(std::string_view text) {
    // Hides each label's whole container first, so rows left from a longer text disappear. With
    // five rows and three paragraphs, rows 1 to 3 come back and 3 is returned.
    for (const Handle<Label>& label : labels) {
        label->GetNode()->Parent()->SetActive(false);
    }
    const List<std::string> paragraphs = StringTool::GetList<std::string>(text, ';');
    const int shown = std::min(labels.Count(), paragraphs.Count());
    for (int paragraph = 0; paragraph < shown; ++paragraph) {
        labels[paragraph]->GetNode()->Parent()->SetActive(true);
        labels[paragraph]->SetText(paragraphs[paragraph]);
    }
    return shown;
}

}  // namespace wm
