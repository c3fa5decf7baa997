#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgCrossServerLeagueTimeInterval;
}

namespace wm {

class Label;
class MainUIBackWidget;
class PvpLeagueGradeContainer;
class PvpTeamSlots;

/// The cross-server league's main window: grade, season and open hours, both positions, points, the matches
/// left today and team 0.
class CrossServPvpUI : public TBaseUI<CrossServPvpUI> {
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
    Handle<Label> crossServRank;
    Handle<Label> localServRank;
    Handle<Label> challengeCount;
    Handle<Label> crossPvpPoint;
    Handle<Label> seasonDateLabel;
    Handle<Label> seasonTimeLabel;
    Ref<PvpLeagueGradeContainer> gradeContainer;
    Ref<PvpTeamSlots> teamSlots;
    double lastTimeRankReq = 0;
};

namespace CrossServPvpText {

/// The daily open windows, seven blanks apart; empty without any.
std::string OpenTimes(const List<Ref<MSG::MsgCrossServerLeagueTimeInterval>>& windows);

/// The matches left today, never below 0.
std::uint32_t MatchesLeft(int allowed, std::uint32_t fought);

}  // namespace CrossServPvpText

}  // namespace wm
