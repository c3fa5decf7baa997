#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "engine/base/tracked.h"

namespace MSG {
struct MsgLotteryRewardItem;
}  // namespace MSG

namespace wm {

class BaseUI;
class Node;

/// The draw on the lottery stage: the machine shakes and opens, a flight and a camera mask play, then each
/// reward falls as a ball and, when there are several, is shown in the reward window one after another.
class LotteryEffectShowAction : public Tracked {
public:
    using Rewards = List<Ref<MSG::MsgLotteryRewardItem>>;

    static constexpr float kOpenAt = 2;
    static constexpr float kFlyAt = 2.15F;
    static constexpr float kMaskAt = 2.45F;
    static constexpr float kFirstBallAt = 2.95F;
    static constexpr float kBallSeconds = 2;

    LotteryEffectShowAction() = default;
    LotteryEffectShowAction(const LotteryEffectShowAction&) = delete;
    LotteryEffectShowAction& operator=(const LotteryEffectShowAction&) = delete;
    ~LotteryEffectShowAction() override;

    /// Ends any show still running, without its finish action. With no rewards `onFinish` runs at once.
    void Show(const Rewards& rewards, Action<> onFinish);

    /// Skips to the end: the finish action runs.
    void Finish();

    bool IsFinished() const { return lotteryRwdItemList.empty(); }

    /// The effects of this show that are still shown in the scene.
    int ShownEffectCount() const;

    /// The ball that a reward falls as.
    static std::string_view BallEffectOf(const MSG::MsgLotteryRewardItem& reward);
    static std::string_view FlightEffectOf(const Rewards& rewards);

private:
    void Clear();
    Task MachineSequence();
    Task ShowCurrentReward();
    void CheckEnd();
    void OnCloseUI(Handle<BaseUI> closed);
    void OpenRewardWindow(const MSG::MsgLotteryRewardItem& reward);
    Handle<Node> loadSceneEffect(std::string_view name, Handle<Node> parent);
    bool IsSkipped() const { return index >= kSkippedIndex; }

    static constexpr int kSkippedIndex = 100;

    Rewards lotteryRwdItemList;
    int index = 0;
    Action<> onFinishAction;
    TaskHandle running;
    List<Handle<Node>> effects;
};

}  // namespace wm
