/*
 * Fills the labels that tell how a stamina pool regenerates. The caller passes a snapshot of the
 * pool, and the widget adds the seconds per point from the player's level row, through the column
 * chosen at construction.
 */
#include "items/stamina/stamina_info_ui.h"

#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/gui/label.h"
#include "pets/tables/character_config.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr Color kFullColor = Color::FromBytes(140, 235, 96);

}  // namespace

StaminaInfoWidget::StaminaInfoWidget(Handle<Node> container, std::uint32_t CharacterConfig::* interval,
                                     std::string fullKey)
    : UIView(std::move(container)),
      interval(interval),
      fullKey(std::move(fullKey)),
      buyCntLabel(Bind<Label>("BuyCntTitleLabel/BuyCntLabel")),
      nextPointLabel(Bind<Label>("NextPointTitleLabel/NextPointLabel")),
      recoverLabel(Bind<Label>("RecoverTitleLabel/RecoverLabel")),
      recoverIntervalLabel(Bind<Label>("RecoverIntervalTitleLabel/RecoverIntervalLabel")) {}

void StaminaInfoWidget::Refresh(const StaminaState& pool) {
    // Set before the row is looked up, so the count is right even when the other labels have to
    // keep their old text.
    buyCntLabel->SetText(std::to_string(pool.boughtToday));
    const Ref<CharacterConfig> character = PlayerMgr::Instance().GetCharacterConfig();
    if (!character) {
        return;
    }
    const std::uint32_t secondsPerPoint = (*character).*interval;
    recoverIntervalLabel->SetText(TimeTool::SecondsToTime_HourMinSec(secondsPerPoint));
    // A pool may hold more than its maximum. Catching that here also keeps the unsigned
    // subtraction below from wrapping.
    if (pool.value >= pool.most) {
        const std::string full = MsgCfgTool::GetMsgCfgFormat(fullKey);
        ShowTimes(full, full, kFullColor);
        return;
    }
    // The point under way needs only its remaining seconds, hence the minus 1. At 57 of 60, with
    // 100 seconds left and 300 per point, it is 100 + 2 * 300 = 700.
    const std::uint32_t secondsToFull = pool.secondsToNext + (pool.most - pool.value - 1) * secondsPerPoint;
    ShowTimes(TimeTool::SecondsToTime_HourMinSec(pool.secondsToNext),
              TimeTool::SecondsToTime_HourMinSec(secondsToFull), Color());
}

void StaminaInfoWidget::ShowTimes(std::string toNext, std::string toFull, Color color) {
    nextPointLabel->SetText(std::move(toNext));
    nextPointLabel->SetColor(color);
    recoverLabel->SetText(std::move(toFull));
    recoverLabel->SetColor(color);
}

}  // namespace wm
