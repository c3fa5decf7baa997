#pragma once

#include <array>

#include "activities/daily/reward_slot_row.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Button;
class Label;
class ProgressBar;
class Sprite;
enum class eAchievementType : int;
struct AchievementConfig;

/// One achievement kind on the page: its current step, progress, rewards and one of go, get or done.
class AchieveQuestInfoWidget : public ListCell {
public:
    static constexpr std::size_t kPrefixSprites = 4;

    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const Ref<AchievementConfig>& step);

private:
    void OnGetClicked();

    std::array<Handle<Sprite>, kPrefixSprites> iconSpriteList;
    Handle<Label> titleLabel;
    Handle<Label> descLabel;
    Handle<ProgressBar> questTargetCntBar;
    Handle<Label> questTargetCntLabel;
    RewardSlotRow rewardGrid;
    Handle<Button> goButton;
    Handle<Button> getButton;
    Handle<Node> doneButton;
    eAchievementType achievementType{};
    Ref<AchievementConfig> achieveConfig;
};

}  // namespace wm
