/*
 * Shows a rise or fall of fight power as the old number with a coloured difference that counts up
 * beside it. MiscMgr's action reaches ShowUI, which runs a single coroutine for waiting, counting,
 * holding and hiding.
 */
#include "battle/ui/fight_power_tip_ui.h"

#include "app/values/misc_mgr.h"
#include "core/co_delegator.h"
#include "core/math_tool.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "world/stage/stage_mgr.h"

namespace wm {

namespace {

// Of these 0.9 seconds, 0.4 go to counting and the last 0.5 to holding the final number.
constexpr float kReportSeconds = 0.9F;
constexpr float kLeadSeconds = 0.2F;
constexpr float kHoldSeconds = 0.5F;

}  // namespace

WM_WINDOW(FightPowerTipUI);

void FightPowerTipUI::Init() {
    MiscMgr::Instance().OnChangeFightPowerAction.Add(this, &FightPowerTipUI::OnChangeFightPower);
}

void FightPowerTipUI::Release() {
    BaseUI::Release();
    showAnimCorotinue.Stop();
    MiscMgr::Instance().OnChangeFightPowerAction.Remove(this, &FightPowerTipUI::OnChangeFightPower);
}

void FightPowerTipUI::OnInitUICtrl() {
    numLabel = Bind<Label>("TipContainer/NumLabel");
    addLabel = Bind<Label>("TipContainer/AddLabel");
}

void FightPowerTipUI::OnChangeFightPower(std::uint32_t from, std::uint32_t to) {
    ShowUI(from, to, kReportSeconds);
}

void FightPowerTipUI::ShowUI(std::uint32_t from, std::uint32_t to, float seconds) {
    if (CheckLoadResource()) {
        // A newer change replaces the count in progress, so two coroutines don't write to the same
        // labels.
        showAnimCorotinue.Stop();
        showAnimCorotinue = CoDelegator::Coroutine(Count(from, to, seconds), this);
    }
}

Task FightPowerTipUI::Count(std::uint32_t from, std::uint32_t to, float seconds) {
    while (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        co_await NextFrame();
    }
    co_await Seconds(kLeadSeconds);
    SetVisible(true);
    const float countSeconds = seconds - kHoldSeconds;
    // When seconds is 0.5 or less the loop body is skipped, so the division by countSeconds is not
    // reached with zero.
    for (float elapsed = 0; elapsed < countSeconds; elapsed += Time::DeltaTime()) {
        setNumber(from, MathTool::ULerp(from, to, elapsed / countSeconds));
        co_await NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact end value is set here.
    setNumber(from, to);
    co_await Seconds(std::min(seconds, kHoldSeconds));
    SetVisible(false);
}

// From 100, a shown value of 130 gives +30 and 80 gives -20; branching first keeps the unsigned
// subtraction from wrapping.
void FightPowerTipUI::setNumber(std::uint32_t from, std::uint32_t shown) {
    numLabel->SetText(std::to_string(from));
    if (shown > from) {
        addLabel->SetText(Format("[24EF1BFF]+{0}[-]", shown - from));
    } else {
        addLabel->SetText(shown == from ? "" : Format("[FF0000FF]-{0}[-]", from - shown));
    }
}

}  // namespace wm
