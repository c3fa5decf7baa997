/*
 * Loads the skill rows, turning the recall cost from text into item and count pairs.
 */
#include "pets/tables/skill_config.h"

#include "engine/base/text.h"

namespace wm {

WM_CONFIG_TABLE(SkillConfigMgr);

void SkillConfig::LoadByLine() {
    // The column is named differently from the field, so it is read by its own name.
    Read("NewID", ID);
    WM_READ_LANG_COLUMNS(Name, Describe);
    WM_READ_COLUMNS(Resource, Type, DamageClass, Power, Accuracy, PP, Target, Priority);
    WM_READ_COLUMNS(Param1, Param2, Param3, Stockpile, FightPower);
    RecallCostItem = getList(GetString("RecallCostItem"));
}

List<SkillRecallCostItem> SkillConfig::getList(std::string_view text) {
    List<SkillRecallCostItem> costs;
    for (const std::string& part : Split(text, ';')) {
        const List<std::string> pieces = Split(part, ',');
        // "5,2;7" gives the single cost {5, 2}, since "7" splits into one piece.
        if (pieces.size() == 2) {
            costs.push_back({Parse<int>(pieces[0]), Parse<int>(pieces[1])});
        }
    }
    return costs;
}

}  // namespace wm
