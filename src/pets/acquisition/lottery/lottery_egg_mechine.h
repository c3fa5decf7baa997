#pragma once

#include <cstdint>

#include "activities/activity_type.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/task.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Animation;
class Label;

/// One machine of the egg window: its two draw buttons and prices, and on the pet machine the free draw.
class LotteryEggMechine : public UIView {
public:
    /// The time from a press to the request.
    static constexpr float kBallSeconds = 1.648F;
    static constexpr float kOpenSeconds = 0.2F;

    LotteryEggMechine(Handle<Node> node, eActivityType type);

    void Refresh();
    void SecondChange();

    /// Plays the ball and the opening, then runs `send`, unless the player has left the world meanwhile.
    void PlayDrawAnimation(Action<> send);

    eActivityType GetType() const { return lotteryEggType; }
    void SetPosition(Vec3 position) { parentGO->SetLocalPosition(position); }
    Vec3 GetPosition() const { return parentGO->LocalPosition(); }

    /// The seconds to the end of the server's day, as the countdown shows them.
    static std::uint32_t SecondsToNextDay(std::uint32_t secondsOfDay);

private:
    void OnOneClick();
    void OnTenClick();
    void GoLotteryEgg(bool isTenDraw);
    void ShowFreeDraw();
    Task DrawAnimation(Action<> send);
    void StopDraws();
    bool IsFreeDrawMachine() const { return lotteryEggType == eActivityType::eATYT_PetLotteryEgg; }

    eActivityType lotteryEggType;
    Handle<Label> oneCostLabel;
    Handle<Label> tenCostLabel;
    Handle<Node> freeLabel;
    Handle<Node> freeBody;
    Handle<Label> counterLabel;
    Handle<Node> oneButton;
    Handle<Node> tenButton;
    Handle<Animation> openAnimation;
    Handle<Animation> ballAnimation;
    Handle<Node> blurButton;
    /// One for each draw under way: each press plays its own.
    List<TaskHandle> drawTasks;
};

/// The row of machines, 950 apart, with the current one in view.
class LotteryEggMechineContainer : public UIView {
public:
    static constexpr float kSpacing = 950;
    static constexpr float kSecondsPerMachine = 0.3F;

    explicit LotteryEggMechineContainer(Handle<Node> node);

    void Refresh(eActivityType current);
    void SwitchLotteryEggMechine(eActivityType target, Action<eActivityType> onFinish);
    void OnClose();
    void SecondChange();
    bool IsMoving() const { return moveTask.IsRunning(); }

    /// The machine of that type, or none.
    Ref<LotteryEggMechine> GetMechine(eActivityType type) const;

    static Vec3 PlaceOf(int machine, int current);
    static float MoveSeconds(eActivityType from, eActivityType to);

private:
    Task DoMove(eActivityType target, Action<eActivityType> onFinish);

    List<Ref<LotteryEggMechine>> lotteryEggMechineList;
    TaskHandle moveTask;
};

}  // namespace wm
