/*
 * Fills a grid with one cell for each kind in kPageKinds that has steps, and redraws it together
 * with the point bar on achievement updates while the tab is open. Refresh clears the grid, lets
 * each cell name itself and then lays the cells out by those names.
 */
#include "activities/daily/achieve_quest_info_ui_module.h"

#include "activities/daily/achieve_quest_info_top_container.h"
#include "activities/daily/achieve_quest_info_widget.h"
#include "activities/daily/achieve_quest_info_widget_tool.h"
#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_mgr.h"
#include "activities/daily/achievement_page_kinds.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;

}  // namespace

AchieveQuestInfoUIModule::AchieveQuestInfoUIModule(Handle<Node> node)
    : IQuestInfoUIModule(std::move(node)),
      topContainer(MakeRef<AchieveQuestInfoTopContainer>(BindNode("TopContainer"))),
      achieveWidgetDict(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/QuestWidget"),
                        Grid::Sorting::Alphabetic),
      achieveType(eAchievementType::eAT_CatchPet) {}

void AchieveQuestInfoUIModule::OnPreOpen() {
    topContainer->OnPreOpen();
    AchievementMgr::Instance().OnAchieveUpdateAction.Add(&lifetime, [this] { Refresh(achieveType); });
    Refresh(eAchievementType::eAT_Unknown);
}

void AchieveQuestInfoUIModule::OnPreClose() {
    topContainer->OnPreClose();
    AchievementMgr::Instance().OnAchieveUpdateAction.RemoveAll(&lifetime);
    achieveType = eAchievementType::eAT_CatchPet;
}

// Cells are keyed by step id, and a claim can move a kind on to another step, so the grid is
// emptied and refilled rather than updated in place.
void AchieveQuestInfoUIModule::Refresh(eAchievementType kind) {
    achieveType = kind;
    achieveWidgetDict.RemoveAll();
    topContainer->Refresh();
    for (const eAchievementType pageKind : AchievementPageKinds::kPageKinds) {
        if (const Ref<AchievementConfig> step = AchievementConfigTool::GetConfigByProcess(pageKind)) {
            achieveWidgetDict.GetOrAdd(step->ID)->Refresh(step);
        }
    }
    // Has to follow the loop: the grid sorts by cell name, and each cell gets its name in its own
    // Refresh.
    achieveWidgetDict.RePositionNow();
    achieveWidgetDict.SpringBeginDefault(kSpringStrength);
}

bool AchieveQuestInfoUIModule::IsHaveRedPoint() const {
    return AchieveQuestInfoWidgetTool::IsHaveRedPoint(AchievementConfigMgr::Instance().config);
}

}  // namespace wm
