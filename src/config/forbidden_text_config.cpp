/*
 * Turns down a player's text for an emoji, a listed character, a line break where those are
 * forbidden, or a word from the table. The table scans come last, as each walks every row until a
 * match.
 */
#include "config/forbidden_text_config.h"

namespace wm {
namespace {

constexpr std::string_view kForbiddenCharacters = ";#_-'/\\\t";

bool ContainsForbiddenWord(std::string_view text) {
    for (const auto& [key, row] : ForbiddenTextConfigMgr::Instance().config) {
        // An empty word is contained in every text.
        if (row->ID && Contains(text, *row->ID)) {
            return true;
        }
    }
    return false;
}

}  // namespace

WM_CONFIG_TABLE(ForbiddenTextConfigMgr);

void ForbiddenTextConfig::LoadByLine() {
    if (IsContainKey(LanguageColumn("ID"))) {
        ID = GetLangString("ID");
    }
}

bool ForbiddenTextTool::IsContainsForbiddenText(std::string_view text, bool forbidLineBreak) {
    if (StringTool::IsContainEmoji(text) || text.find_first_of(kForbiddenCharacters) != text.npos) {
        return true;
    }
    if (forbidLineBreak && Contains(text, "\n")) {
        return true;
    }
    // Three passes, so that fillers do not hide a word: with "abc" in the table, "a bc" matches
    // once white space is removed, and "a&bc" once "&" is removed.
    return ContainsForbiddenWord(text) || ContainsForbiddenWord(StringTool::RemoveWhiteSpace(text)) ||
           ContainsForbiddenWord(ReplaceAll(text, "&", ""));
}

}  // namespace wm
