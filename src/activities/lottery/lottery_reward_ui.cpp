/*
 * Shows the outcome of an egg draw: its lucky numbers at once, its prizes through a coroutine.
 * ShowUI picks the single or the ten layout, stops any earlier reveal and starts the new one. In
 * the ten layout each prize joins at the end of a centred row while the earlier ones glide aside,
 * and from the sixth on a second row forms. The isAnimating flag spans the ten reveal and makes
 * TryClose ignore presses until it ends.
 */
#include "activities/lottery/lottery_reward_ui.h"

#include "activities/info/activity_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/scene/node.h"
#include "engine/tween/spring.h"
#include "engine/tween/transform_tweens.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "world/effects/effect_tool.h"

namespace wm {
namespace {

constexpr int kRowLength = 5;
constexpr float kGap = 200;
constexpr float kRowHeight = 100;
constexpr float kGlideStrength = 12;
constexpr std::uint32_t kRareAbove = 3;
const Vec3 kPopFrom{0.5F, 0.8F, 1};

// Items and pets are judged by rank, runes by param4: 4 is rare, 3 is not. Rewards of other types
// never count as rare.
bool IsRare(const RewardItem& reward) {
    switch (reward.rwdType) {
        case eRewardItemType::eRTT_Item:
        case eRewardItemType::eRTT_Pet:
            return reward.GetRank() > kRareAbove;
        case eRewardItemType::eRTT_Rune:
            return reward.param4 > kRareAbove;
        default:
            return false;
    }
}

// The widgets are reused, so a later reveal finds the tween already there. Switching it off and on
// gives it a real change of state, where enabling an already enabled tween would change nothing.
void Pop(RewardItemWidget& widget) {
    const Handle<TweenScale> tween = widget.GetSceneNode()->GetOrAdd<TweenScale>();
    tween->from = kPopFrom;
    tween->to = Vec3(1);
    tween->SetEnabled(false);
    tween->SetEnabled(true);
}

}  // namespace

LotteryOneDrawNumberContainer::LotteryOneDrawNumberContainer(Handle<Node> node) : UIView(std::move(node)) {
    numberLabel = Bind<Label>("NumberWidget/NumberLabel");
}

void LotteryOneDrawNumberContainer::ShowNumber(std::uint32_t number) {
    numberLabel->SetText(std::to_string(number));
    SetVisible(true);
}

LotteryTenDrawNumberContainer::LotteryTenDrawNumberContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int number = 1; number <= LotteryRewardUI::kMostRewards; ++number) {
        numberLabels.push_back(Bind<Label>(Format("NumberContainer/Number{0}Widget/NumberLabel", number)));
    }
}

// The slots past a short draw's numbers are emptied: they would still show the draw before.
void LotteryTenDrawNumberContainer::ShowNumber(const List<std::uint32_t>& numbers) {
    for (int index = 0; index < numberLabels.Count(); ++index) {
        numberLabels[index]->SetText(index < numbers.Count() ? std::to_string(numbers[index]) : "");
    }
    SetVisible(true);
}

WM_WINDOW(LotteryRewardUI);

void LotteryRewardUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    rewardOneItemGO = BindNode("RewardItemContainer/RewardOneItemContainer");
    rwdOneItemWidget =
        MakeRef<RewardItemWidget>(BindNode("RewardItemContainer/RewardOneItemContainer/RwdItemWidget1"));
    rewardTenItemGO = BindNode("RewardItemContainer/RewardTenItemContainer");
    // Place and the reveal take list index n for widget n + 1. Without the clear, a second run
    // would append behind the old widgets and leave those at indexes 0 to 9.
    rwdTenItemWidgetList.clear();
    for (int number = 1; number <= kMostRewards; ++number) {
        rwdTenItemWidgetList.push_back(MakeRef<RewardItemWidget>(
            BindNode(Format("RewardItemContainer/RewardTenItemContainer/RwdItemWidget{0}", number))));
    }
    oneDrawNumberContainer =
        MakeRef<LotteryOneDrawNumberContainer>(BindNode("LuckNumberContainer/SingleDrawContainer"));
    tenDrawNumberContainer =
        MakeRef<LotteryTenDrawNumberContainer>(BindNode("LuckNumberContainer/TenDrawContainer"));
    OnClick("BgContainer/BlurButton", [this] { TryClose(); });
    OnClick("BgContainer/CloseButton", [this] { TryClose(); });
}

void LotteryRewardUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // A stopped reveal never reaches its own last line, so the flag is reset by hand; left true,
    // it would block TryClose at the next opening.
    reveal.Stop();
    isAnimating = false;
}

void LotteryRewardUI::TryClose() {
    if (!isAnimating) {
        SetVisible(false);
    }
}

// The layout follows the numbers: a single number shows its first prize alone, whatever else came with it.
void LotteryRewardUI::ShowUI(const Ref<MSG::MsgLotteryEggDrawRes>& reply) {
    // Comes before any container is touched: they stay null until OnInitUICtrl has bound them.
    CheckLoadResource();
    if (!reply) {
        return;
    }
    const RewardList rewards = ActivityTool::GetRewardItemByThingList(reply->atyThingRwdItem);
    const bool isOneDraw = reply->randNumber.Count() == 1;
    // A single draw without a prize has nothing to reveal.
    if (isOneDraw && rewards.empty()) {
        return;
    }
    rewardOneItemGO->SetActive(false);
    rewardTenItemGO->SetActive(false);
    oneDrawNumberContainer->SetVisible(false);
    tenDrawNumberContainer->SetVisible(false);
    // A reveal cut short by the next draw must not leave the window holding on to a closed reveal.
    reveal.Stop();
    isAnimating = false;
    if (isOneDraw) {
        oneDrawNumberContainer->ShowNumber(reply->randNumber.front());
        rewardOneItemGO->SetActive(true);
        reveal = StartTask(OneRewardReveal(rewards.front()), this);
    } else {
        tenDrawNumberContainer->ShowNumber(reply->randNumber);
        rewardTenItemGO->SetActive(true);
        reveal = StartTask(TenRewardReveal(rewards), this);
    }
    SetVisible(true);
}

// Leaves isAnimating false, so the window can be closed at any moment of a single reveal. ShowUI
// makes the window visible right after starting this task, and the two frames of waiting put the
// pop after that.
Task LotteryRewardUI::OneRewardReveal(Ref<RewardItem> reward) {
    rwdOneItemWidget->SetVisible(false);
    co_await NextFrame();
    co_await NextFrame();
    rwdOneItemWidget->SetVisible(true);
    ShowReward(*rwdOneItemWidget, reward);
}

// The rewards are taken by value because the coroutine outlives ShowUI, whose own list is gone by
// the time the task resumes.
Task LotteryRewardUI::TenRewardReveal(List<Ref<RewardItem>> rewards) {
    isAnimating = true;
    for (const auto& widget : rwdTenItemWidgetList) {
        widget->SetVisible(false);
    }
    co_await NextFrame();
    co_await NextFrame();
    // Prizes past the tenth have no widget and are not shown. The wait also follows the last
    // prize, so ten prizes hold the window for about 3 seconds.
    for (int shown = 0; shown < rewards.Count() && shown < kMostRewards; ++shown) {
        rwdTenItemWidgetList[shown]->SetVisible(true);
        ShowReward(*rwdTenItemWidgetList[shown], rewards[shown]);
        Place(shown);
        co_await Seconds(kRevealStep);
    }
    isAnimating = false;
}

// Up to five icons form one centred row, 200 apart: with shown = 2, icons 0, 1 and 2 stand at x =
// -200, 0 and 200. From shown = 5 on, columns run from -400 to 400 and the rows lie at y = 100 and
// -100, so icon 7 stands at (0, -100).
Vec3 LotteryRewardUI::PlaceOf(int icon, int shown) {
    if (shown < kRowLength) {
        const float x = icon < shown ? -kGap / 2 * static_cast<float>(shown) + kGap * static_cast<float>(icon)
                                     : kGap / 2 * static_cast<float>(shown);
        return {x, 0, 0};
    }
    const float row = icon < kRowLength ? kRowHeight : -kRowHeight;
    return {-kGap * 2 + kGap * static_cast<float>(icon % kRowLength), row, 0};
}

void LotteryRewardUI::Place(int shown) {
    const Handle<Node> joining = rwdTenItemWidgetList[shown]->GetSceneNode();
    if (shown == 0) {
        joining->SetLocalPosition(PlaceOf(0, 0));
        return;
    }
    // Each newcomer up to the fifth shifts the row left by 100. The sixth (shown = 5) only lifts
    // the first five to the upper row, and after that earlier icons keep their places.
    if (shown <= kRowLength) {
        for (int icon = 0; icon < shown; ++icon) {
            SpringPosition::Begin(rwdTenItemWidgetList[icon]->GetSceneNode(), PlaceOf(icon, shown),
                                  kGlideStrength);
        }
    }
    // A spring left on this icon by an earlier reveal would pull it away from the position set
    // next. The newcomer appears in place and does not glide.
    if (const Handle<SpringPosition> mover = joining->Get<SpringPosition>()) {
        mover->SetEnabled(false);
    }
    joining->SetLocalPosition(PlaceOf(shown, shown));
}

void LotteryRewardUI::ShowReward(RewardItemWidget& widget, const Ref<RewardItem>& reward) {
    widget.ShowRewardItem(reward);
    if (IsRare(*reward)) {
        EffectTool::PlayUIEffectOnce(widget.GetSceneNode(), "UI_ItemGreat");
    }
    Pop(widget);
}

}  // namespace wm
