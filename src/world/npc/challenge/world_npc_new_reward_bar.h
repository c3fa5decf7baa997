#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgMapNpcStarGetRewardRes;
struct MsgNpcMapNpcRes;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class ProgressBar;
class UISplitProgressBar;
struct WorldMapConfig;

/// One star box: claimed or not in the look of the mode, glowing while it can be claimed.
class WorldNpcNewRewardButton : public UIView {
public:
    using BoxAction = Action<std::uint32_t>;

    WorldNpcNewRewardButton(Handle<Node> node, std::uint32_t id);

    void Refresh(bool isElite, bool isLight, bool isGet);
    void SetNumber(std::uint32_t number);
    void Clear();
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetOnBtnClick(BoxAction action) { onBtnClick = std::move(action); }
    void SetOnBtnLongPress(BoxAction action) { onBtnLongPress = std::move(action); }
    void SetOnBtnRelease(BoxAction action) { onBtnRelease = std::move(action); }

private:
    void OnTapped();

    Handle<Button> button;
    Handle<Label> numLabel;
    Handle<Node> normalOnSprite;
    Handle<Node> normalOffSprite;
    Handle<Node> eliteOnSprite;
    Handle<Node> eliteOffSprite;
    Handle<Node> lightSprite;
    std::uint32_t id = 0;
    BoxAction onBtnClick;
    BoxAction onBtnLongPress;
    BoxAction onBtnRelease;
};

/// The stars won on the shown map, and its three star boxes.
class WorldNpcNewRewardBar : public UIView {
public:
    static constexpr std::size_t kBoxCount = 3;

    explicit WorldNpcNewRewardBar(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void Clear();
    void Refresh(const Ref<MSG::MsgNpcMapNpcRes>& res);

private:
    static constexpr std::array<float, kBoxCount> REWARD_BUTTON_PROGRESS{0.361F, 0.68F, 1.0F};

    /// The row's threshold for box `index`, or none when the row lacks it.
    std::optional<std::uint32_t> Threshold(const WorldMapConfig& map, std::uint32_t index) const;
    void onButtonClick(std::uint32_t index);
    void onButtonLongPress(std::uint32_t index);
    void onButtonRelease(std::uint32_t index);
    void onMsgMapNpcStarGetRewardRes(Ref<MSG::MsgMapNpcStarGetRewardRes> res);

    Handle<Label> starNumLabel;
    Handle<ProgressBar> progressBar;
    Ref<UISplitProgressBar> splitProgressBar;
    List<Ref<WorldNpcNewRewardButton>> rewardButtons;
    Ref<WorldMapConfig> mapCfg;
    std::uint32_t star = 0;
    Ref<MSG::MsgNpcMapNpcRes> msgNpcMapNpcRes;
};

}  // namespace wm
