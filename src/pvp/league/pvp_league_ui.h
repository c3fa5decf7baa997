#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class MainUIBackWidget;
class PvpLeagueGradeContainer;
class PvpTeamSlots;

/// The league's main window: grade, points, rank, fights of the day, the season and team 0.
class PvpLeagueUI : public TBaseUI<PvpLeagueUI> {
public:
    static constexpr double kRankListInterval = 300;

    void RefreshRedPoint() {}

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void refresh();
    void AskRankList();

    Ref<MainUIBackWidget> backWidget;
    Handle<Label> localServRank;
    Handle<Label> crossServRank;
    Handle<Label> challengeCount;
    Handle<Label> crossPvpPoint;
    Ref<PvpLeagueGradeContainer> gradeContainer;
    Handle<Label> seasonDateLabel;
    Handle<Label> seasonTimeLabel;
    Ref<PvpTeamSlots> teamSlots;
    double lastTimeRankReq = 0;
};

}  // namespace wm
