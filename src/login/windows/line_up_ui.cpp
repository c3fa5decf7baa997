/*
 * Shows the place in the queue and counts down an estimated wait. Each wait event turns the
 * position into seconds by a table, restarts the countdown and opens the window. Run then takes
 * off the real time that has passed and rewrites the label.
 */
#include "login/windows/line_up_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/gui/label.h"
#include "engine/platform/application.h"
#include "login/line_up_mgr.h"

namespace wm {
namespace {

constexpr int kSecondsPerMinute = 60;

struct Estimate {
    std::uint32_t lastPosition;
    int seconds;
};

// The rows must stay sorted by `lastPosition`, because EstimateOf searches them by halving.
constexpr Estimate kEstimates[] = {{0, 0}, {10, 60}, {50, 300}, {100, 600}, {500, 900}, {1000, 1200}};
constexpr int kLongestEstimate = 1800;

int EstimateOf(std::uint32_t position) {
    // Finds the first row whose `lastPosition` is not below the position: 10 gives 60 seconds, 11
    // gives 300, and 1001 is past the last row and gives 1800.
    const auto found = std::ranges::lower_bound(kEstimates, position, {}, &Estimate::lastPosition);
    return found == std::end(kEstimates) ? kLongestEstimate : found->seconds;
}

std::string WaitText(int wholeSeconds) {
    // 125 seconds become 2 minutes and 5 seconds, while 59 use the text without minutes.
    const int minutes = wholeSeconds / kSecondsPerMinute;
    const int seconds = wholeSeconds % kSecondsPerMinute;
    return minutes < 1 ? MsgCfgTool::GetMsgCfgFormat("ETFormatWithoutMinite", seconds)
                       : MsgCfgTool::GetMsgCfgFormat("ETFormat", minutes, seconds);
}

}  // namespace

WM_WINDOW(LineUpUI);

void LineUpUI::Init() {
    BaseUI::Init();
    LineUpMgr::Instance().OnWaitAction.Add(this, &LineUpUI::OnWait);
}

void LineUpUI::Release() {
    BaseUI::Release();
    LineUpMgr::Instance().OnWaitAction.RemoveAll(this);
}

void LineUpUI::OnInitUICtrl() {
    lineUpNumnerLabel = Bind<Label>("NumberTitleLabel/NumberLabel");
    timeNumberLabel = Bind<Label>("TimeTitleLabel/NumberLabel");
    OnClick("NoButton", Application::Quit);
}

void LineUpUI::OnWait(std::uint32_t position) {
    CheckLoadResource();
    lineUpNumnerLabel->SetText(std::to_string(position));
    estimatedTime = EstimateOf(position);
    signTime = Time::RealtimeSinceStartup();
    SetVisible(true);
}

void LineUpUI::Run() {
    BaseUI::Run();
    if (estimatedTime <= 0) {
        return;
    }
    const double now = Time::RealtimeSinceStartup();
    // The exchange stores `now` and returns the previous time, so each frame subtracts just its
    // own share. With 60 seconds left and half a second gone, 59.5 remain and the label shows 59.
    estimatedTime -= now - std::exchange(signTime, now);
    if (estimatedTime <= 0) {
        // The wait is over: the label keeps its last text.
        estimatedTime = 0;
        return;
    }
    timeNumberLabel->SetText(WaitText(static_cast<int>(estimatedTime)));
}

}  // namespace wm
