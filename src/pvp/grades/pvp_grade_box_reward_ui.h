#pragma once

#include "pvp/grades/pvp_grade_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Grid;
class Label;
class RewardItemWidget;
struct PvpGradeRwdConfig;

/// One grade's box: to take once the grade is reached, locked below it, marked once taken.
class PvpGradeBoxRewardWidget : public UIView {
public:
    explicit PvpGradeBoxRewardWidget(Handle<Node> node);

    void Refresh(const Ref<PvpGradeRwdConfig>& row);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void OnGetClick();

    Handle<Node> getButton;
    Handle<Node> grayButton;
    Handle<Node> alreadyGetObj;
    Handle<Grid> itemGrid;
    Handle<Node> itemTemplate;
    Handle<Label> titleLabel;
    List<Ref<RewardItemWidget>> rewardItemWidget;
    Ref<PvpGradeRwdConfig> gradeRwdConfig;
};

/// The boxes of a league's grades.
class PvpGradeBoxRewardUI : public TBaseUI<PvpGradeBoxRewardUI> {
public:
    void ShowUI(eGradeLeagueType league);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Refresh() { Refresh(false); }
    void Refresh(bool resetScroll);

    Handle<Node> boxTemplate;
    Handle<Grid> itemGrid;
    Handle<Node> widgetPanel;
    List<Ref<PvpGradeBoxRewardWidget>> boxList;
    eGradeLeagueType leagueType{};
};

}  // namespace wm
