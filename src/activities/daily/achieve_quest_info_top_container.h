#pragma once

#include <array>

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgAchievementBoxRwdSync;
struct MsgAchievementGetBoxRes;
}  // namespace MSG

namespace wm {

class Animation;
class Button;
class Label;
class ProgressBar;
class RewardItemWidget;
class Sprite;
struct AchievementBoxConfig;

/// The point total over the achievement page: the way to the next point chest, what it holds, and the
/// chest itself as its claim button.
class AchieveQuestInfoTopContainer : public UIView {
public:
    static constexpr std::size_t kPreviewIcons = 3;

    explicit AchieveQuestInfoTopContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Refresh();

    /// The first reached chest not yet claimed, else the first one above the total.
    struct CurrentChest {
        Ref<AchievementBoxConfig> chest;
        std::uint32_t base = 0;
    };
    static CurrentChest FindCurrentChest(std::uint32_t total);

    /// 80 per icon, 25 between them, 44 of border.
    static float PreviewWidth(int rewards);

private:
    void ShowPreview();
    void onRwdButtonClick();
    void OnGetBoxRes(Ref<MSG::MsgAchievementGetBoxRes> reply);

    Handle<Label> achievePointLabel;
    Handle<ProgressBar> progressBar;
    Handle<Label> progressLabel;
    Handle<Sprite> rewardPreviewSprite;
    std::array<Ref<RewardItemWidget>, kPreviewIcons> previewItemWidgets;
    Handle<Node> rewardOnSprite;
    Handle<Animation> onSpriteAnim;
    Handle<Node> rewardOffSprite;
    Handle<Node> rewardLightSprite;
    Handle<Node> lightEffectGO;
    Ref<AchievementBoxConfig> curBoxCfg;
    Tracked lifetime;
};

}  // namespace wm
