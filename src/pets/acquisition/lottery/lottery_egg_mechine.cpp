/*
 * Drives the row of egg machines: each one shows its prices and free draw, and the container
 * slides them sideways when the player changes machine. A press goes to LotteryEggUI with the draw
 * animation as a callback; the window decides whether that callback runs, and the request leaves
 * once the animation has played. Animations and slides are coroutines whose handles are kept, so
 * that a disconnect or a closing window can stop them. Machine positions follow the order of
 * LotteryEggMgr::eggTypeList, which the lookups here depend on.
 */
#include "pets/acquisition/lottery/lottery_egg_mechine.h"

#include <algorithm>
#include <cstdlib>

#include "activities/info/activity_info_mgr.h"
#include "app/values/value_mgr.h"
#include "app/values/value_type.h"
#include "core/co_delegator.h"
#include "core/time_tool.h"
#include "engine/anim/animator.h"
#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "net/server_time_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "protocol/activity/activity.pb.h"
#include "world/effects/effect_tool.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr std::uint32_t kTenDraws = 10;
constexpr const char* kButtons = "Body/ButtonContainer/";

// Gives the index in the row, or -1 for a type that has no machine there, so test the result
// before indexing with it.
int PositionOf(eActivityType type) {
    const auto& types = LotteryEggMgr::eggTypeList;
    const auto found = std::find(types.begin(), types.end(), type);
    return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

// The value is 0 while today's free draw is still to be had; another number means it is gone.
bool IsFreeDrawAvailable() {
    return ValueMgr::Instance().GetValueNumber(eValueType::eVT_FreeLotteryEgg) == 0;
}

// SecondsToNextDay gives 1 to 86400, so the day prefix appears just at 86400, the first second of
// a day.
std::string DaySpan(std::uint32_t seconds) {
    if (seconds < kSecondsPerDay) {
        return TimeTool::STT_HMS(seconds);
    }
    return Format("{0}.{1}", seconds / kSecondsPerDay, TimeTool::STT_HMS(seconds));
}

}  // namespace

LotteryEggMechine::LotteryEggMechine(Handle<Node> node, eActivityType type)
    : UIView(std::move(node)), lotteryEggType(type) {
    const std::string buttons = kButtons;
    oneButton = BindNode(buttons + "OneTime/Button");
    tenButton = BindNode(buttons + "TenTime/Button");
    oneCostLabel = Bind<Label>(buttons + "OneTime/Desc/CoinCost");
    tenCostLabel = Bind<Label>(buttons + "TenTime/Desc/CoinCost");
    freeLabel = BindNode(buttons + "OneTime/Desc/Free");
    freeBody = BindNode(buttons + "OneTime/FreeBody");
    counterLabel = Bind<Label>(buttons + "OneTime/FreeBody/CounterLabel");
    openAnimation = Bind<Animation>("NewButton");
    ballAnimation = Bind<Animation>("BallContainer");
    blurButton = BindNode("BlurButton");
    openAnimation->SetEnabled(true);
    ballAnimation->SetEnabled(true);
    blurButton->SetActive(false);
    OnClick(buttons + "OneTime/Button", [this] { OnOneClick(); });
    OnClick(buttons + "TenTime/Button", [this] { OnTenClick(); });
    // The machines outlive the world that a draw was pressed in: a logout would otherwise send it to the
    // login server, or into the next role's world.
    LoginMgr::Instance().OnDisConnecAction.Add(this, &LotteryEggMechine::StopDraws);
}

void LotteryEggMechine::Refresh() {
    // Comes before the activity check, so the blur is lifted even when there is no activity info
    // and the price labels keep their old text.
    blurButton->SetActive(false);
    const Ref<MSG::MsgActivityInfo> activity =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(lotteryEggType));
    if (!activity) {
        return;
    }
    // The price is cut to 32 bits but held in 64, so the ten-draw product cannot wrap: 500000000
    // times 10 is 5000000000, more than 32 bits hold.
    const std::uint64_t price = Truncate<std::uint32_t>(activity->param1);
    oneCostLabel->SetText(std::to_string(price));
    tenCostLabel->SetText(std::to_string(price * kTenDraws));
    oneButton->SetLocalScale(Vec3(1));
    tenButton->SetLocalScale(Vec3(1));
    ShowFreeDraw();
}

void LotteryEggMechine::SecondChange() {
    // Checked again every second, so the free draw comes back when the server value changes,
    // without a full Refresh.
    ShowFreeDraw();
    if (IsFreeDrawMachine() && !IsFreeDrawAvailable()) {
        counterLabel->SetText(DaySpan(SecondsToNextDay(ServerTimeMgr::Instance().GetDateTimeValue())));
    }
}

std::uint32_t LotteryEggMechine::SecondsToNextDay(std::uint32_t secondsOfDay) {
    // The clamp keeps the subtraction from wrapping below zero: 0 gives 86400, 86399 gives 1, and
    // a larger input also gives 1.
    return kSecondsPerDay - std::min(secondsOfDay, kSecondsPerDay - 1);
}

// Has three outcomes: the pet machine with its free draw shows the free label and no price, the
// pet machine without it shows the price and the countdown, and the other machines show just the
// price.
void LotteryEggMechine::ShowFreeDraw() {
    const bool free = IsFreeDrawMachine() && IsFreeDrawAvailable();
    freeBody->SetActive(IsFreeDrawMachine() && !free);
    oneCostLabel->GetNode()->SetActive(!free);
    freeLabel->SetActive(free);
}

void LotteryEggMechine::OnOneClick() {
    GoLotteryEgg(false);
}

void LotteryEggMechine::OnTenClick() {
    GoLotteryEgg(true);
}

// The window receives the animation as a callback, since it may refuse the draw, offer points or
// ask for confirmation first. The callback is bound to this machine.
void LotteryEggMechine::GoLotteryEgg(bool isTenDraw) {
    LotteryEggUI::Instance().LotteryEggReq(
        lotteryEggType, isTenDraw, {this, [this](Action<> send) { PlayDrawAnimation(std::move(send)); }});
}

void LotteryEggMechine::PlayDrawAnimation(Action<> send) {
    // Finished handles are cleared here so the list does not grow with each draw; running ones
    // stay, so that StopDraws can reach them.
    drawTasks.RemoveAll([](const TaskHandle& draw) { return !draw.IsRunning(); });
    drawTasks.push_back(CoDelegator::Coroutine(DrawAnimation(std::move(send)), this));
}

// Takes `send` by value, because the coroutine still needs it after the caller has returned. The
// request leaves about 1.848 seconds after the start, 1.648 for the ball and 0.2 for the opening.
Task LotteryEggMechine::DrawAnimation(Action<> send) {
    blurButton->SetActive(true);
    ballAnimation->Play("LotteryBall");
    SoundMgr::Instance().PlaySFX("UI_Lottery");
    co_await Seconds(kBallSeconds);
    openAnimation->Play("LotteryOpen");
    EffectTool::PlayUIEffectOnce(openAnimation->GetNode(), "UI_LotteryOpen");
    co_await Seconds(kOpenSeconds);
    send();
    blurButton->SetActive(false);
}

// A stopped coroutine reaches neither its `send` nor its last line, so the draw is not requested
// and the blur has to be lifted here.
void LotteryEggMechine::StopDraws() {
    for (const TaskHandle& draw : drawTasks) {
        draw.Stop();
    }
    drawTasks.clear();
    blurButton->SetActive(false);
}

LotteryEggMechineContainer::LotteryEggMechineContainer(Handle<Node> node) : UIView(std::move(node)) {
    int number = 0;
    for (const eActivityType type : LotteryEggMgr::eggTypeList) {
        // Nodes are numbered from 1 but the list from 0, so Mechine1 is index 0. The list index
        // must stay equal to the position in eggTypeList.
        lotteryEggMechineList.push_back(
            MakeRef<LotteryEggMechine>(BindNode(Format("Mechine{0}", ++number)), type));
    }
}

// With machine 1 current, machine 0 stands at -950, machine 1 at 0 and machine 3 at 1900.
Vec3 LotteryEggMechineContainer::PlaceOf(int machine, int current) {
    return {static_cast<float>(machine - current) * kSpacing, 0, 0};
}

float LotteryEggMechineContainer::MoveSeconds(eActivityType from, eActivityType to) {
    // Time grows with the distance: from the first machine to the fourth takes 0.9 seconds, and
    // staying on the same one takes 0.
    return kSecondsPerMachine * static_cast<float>(std::abs(PositionOf(from) - PositionOf(to)));
}

void LotteryEggMechineContainer::Refresh(eActivityType current) {
    const int centred = PositionOf(current);
    for (int index = 0; index < lotteryEggMechineList.Count(); ++index) {
        lotteryEggMechineList[index]->Refresh();
        lotteryEggMechineList[index]->SetPosition(PlaceOf(index, centred));
    }
}

void LotteryEggMechineContainer::SwitchLotteryEggMechine(eActivityType target,
                                                         Action<eActivityType> onFinish) {
    // The old move is stopped first, or two coroutines would set the same positions. Its onFinish
    // does not run.
    moveTask.Stop();
    moveTask = CoDelegator::Coroutine(DoMove(target, std::move(onFinish)), this);
}

void LotteryEggMechineContainer::OnClose() {
    // Stopping skips the onFinish callback, so the window releases its own switch lock on closing.
    moveTask.Stop();
    moveTask = {};
}

void LotteryEggMechineContainer::SecondChange() {
    for (const auto& machine : lotteryEggMechineList) {
        machine->SecondChange();
    }
}

Ref<LotteryEggMechine> LotteryEggMechineContainer::GetMechine(eActivityType type) const {
    const int position = PositionOf(type);
    return position < 0 ? nullptr : lotteryEggMechineList[position];
}

Task LotteryEggMechineContainer::DoMove(eActivityType target, Action<eActivityType> onFinish) {
    const int centred = PositionOf(target);
    // The window still reports the machine being left, because it takes the new type in onFinish.
    const float duration = MoveSeconds(LotteryEggUI::Instance().GetLotteryEggType(), target);
    List<Vec3> starts;
    for (const auto& machine : lotteryEggMechineList) {
        // The move starts from where the machines really stand, which may be between two places if
        // an earlier move was stopped.
        starts.push_back(machine->GetPosition());
    }
    const double startTime = Time::Now();
    // A duration of 0 skips the loop, which also keeps the division below from dividing by zero.
    while (Time::Now() - startTime < duration) {
        co_await EndOfFrame();
        // The clamp keeps a late frame from overshooting. Halfway, after 0.15 of 0.3 seconds, a
        // machine going from 950 to 0 stands at 475.
        const float share = std::clamp(static_cast<float>(Time::Now() - startTime) / duration, 0.0F, 1.0F);
        for (int index = 0; index < lotteryEggMechineList.Count(); ++index) {
            const Vec3 goal = PlaceOf(index, centred);
            lotteryEggMechineList[index]->SetPosition(starts[index] + (goal - starts[index]) * share);
        }
    }
    // This wait puts a frame end before onFinish even when the loop did not run.
    co_await EndOfFrame();
    onFinish(target);
}

}  // namespace wm
