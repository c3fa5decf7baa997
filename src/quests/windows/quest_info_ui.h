#pragma once

#include "engine/base/ordered_map.h"
#include "quests/windows/quest_info_ui_module.h"
#include "ui/framework/base_ui.h"

namespace wm {

class AchieveQuestInfoUIModule;
class MainQuestInfoUIModule;
class MainUIBackWidget;
class QuestInfoTabContainer;

/// The player's tasks, on three tabs: story and side quests, daily tasks and achievements. It keeps the red
/// marks of its tabs and of the HUD's quest icon up to date while it exists, open or not.
class QuestInfoUI : public TBaseUI<QuestInfoUI> {
public:
    void Init() override;
    void Release() override;

    /// Switches to the tab, then opens the window.
    void ShowUIByTabType(eQuestInfoUITabType tab);
    void ShowUIInfoModule(eQuestInfoUITabType tab);
    void ShowAchieveUIInfo(std::uint32_t achieveType);

    /// The page of the tab; empty before the layout is loaded.
    Ref<IQuestInfoUIModule> GetUIInfoModule(eQuestInfoUITabType tab) const {
        return questInfoModuleDict.Get(tab);
    }
    const Ref<MainQuestInfoUIModule>& GetMainModule() const { return mainModule; }
    const Ref<AchieveQuestInfoUIModule>& GetAchieveModule() const { return achieveModule; }
    eQuestInfoUITabType GetTabType() const { return tabType; }

    void RefreshPetInfoRedPoint();
    bool IsHaveRedPoint() const;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void switchTabContanier(eQuestInfoUITabType tab);
    void ShowTabInfo(eQuestInfoUITabType tab, std::uint32_t achieveType);
    void setBackgrounds();
    void updateRedSprite();
    void setTabMark(eQuestInfoUITabType tab, bool shown);
    bool IsPageMarked(eQuestInfoUITabType tab) const;
    void setHudMarks();
    void OnSystemFunctionUpdateAction();
    /// While open, the daily claims and pushes redraw the marks at once.
    void subscribeDailyMarks(bool subscribed);
    void prepareQuestCells();

    Ref<MainUIBackWidget> backWidget;
    Ref<QuestInfoTabContainer> questInfoTabContainer;
    OrderedMap<eQuestInfoUITabType, Ref<IQuestInfoUIModule>> questInfoModuleDict;
    Ref<MainQuestInfoUIModule> mainModule;
    Ref<AchieveQuestInfoUIModule> achieveModule;
    Tracked dailyMarks;
    Handle<Node> background1;
    Handle<Node> background2;
    eQuestInfoUITabType lastTabType = eQuestInfoUITabType::eQIUITT_Main;
    eQuestInfoUITabType tabType = eQuestInfoUITabType::eQIUITT_Main;
};

}  // namespace wm
