#pragma once

#include <cstdint>

#include "quests/windows/quest_info_ui_module.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class AchieveQuestInfoTopContainer;
class AchieveQuestInfoWidget;
enum class eAchievementType : int;

/// The quest window's achievement tab: the point bar and one cell per kind with its current step.
class AchieveQuestInfoUIModule : public IQuestInfoUIModule {
public:
    explicit AchieveQuestInfoUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void OnPreOpen() override;
    void OnPreClose() override;

    /// Every kind is listed whatever the kind; it is remembered for the next redraw.
    void Refresh(eAchievementType kind);
    using IQuestInfoUIModule::Refresh;

    Ref<AchieveQuestInfoWidget> GetWidget(std::uint32_t stepId) const {
        return achieveWidgetDict.GetValue(stepId);
    }
    eAchievementType GetAchieveType() const { return achieveType; }

private:
    Ref<AchieveQuestInfoTopContainer> topContainer;
    UIGridTemplate<std::uint32_t, AchieveQuestInfoWidget> achieveWidgetDict;
    eAchievementType achieveType;
    Tracked lifetime;
};

}  // namespace wm
