/*
 * Fills and shows the report of a guild boss fight from the server's boss info. ShowUI writes the
 * damage into both variants and then shows the one that fits, with the kill banner or the
 * remaining hit points.
 */
#include "battle/ui/results/consortia_boss_success_ui.h"

#include <cmath>
#include <cstdio>

#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "protocol/battle/fight_finished.pb.h"

namespace wm {
namespace {

constexpr float kPercent = 100;
constexpr int kSignificantDigits = 7;

// Single precision, as the server divides; a maximum of 0 leaves nothing.
float RemainingShare(std::uint32_t current, std::uint32_t maximum) {
    return maximum == 0 ? 0 : static_cast<float>(current) / static_cast<float>(maximum);
}

}  // namespace

ConsortiaBossSuccessUI::ConsortiaBossSuccessUI(Handle<Node> node)
    : UIView(std::move(node)),
      killBody(BindNode("BossContainer/KillBody")),
      killDamageLabel(Bind<Label>("BossContainer/KillBody/TitleSprite/NunLabel")),
      unkillDamageBody(BindNode("BossContainer/UnkillDamage")),
      unkillDamageLabel(Bind<Label>("BossContainer/UnkillDamage/HarmLabel")),
      remainHpSlider(Bind<ProgressBar>("BossContainer/UnkillDamage/Slider")),
      remainPercentHpLabel(Bind<Label>("BossContainer/UnkillDamage/Slider/HpNumLabel")) {}

void ConsortiaBossSuccessUI::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

bool ConsortiaBossSuccessUI::IsVisible() const {
    return parentGO->ActiveSelf();
}

void ConsortiaBossSuccessUI::ShowUI(const Ref<MSG::MsgFightBossInfo>& bossInfo) {
    // Without boss info the report keeps its content and its visibility.
    if (!bossInfo) {
        return;
    }
    const std::string damage = DamageText(bossInfo->damageValue);
    killDamageLabel->SetText(damage);
    unkillDamageLabel->SetText(damage);
    remainHpSlider->SetValue(RemainingShare(bossInfo->bossCurHp, bossInfo->bossMaxHp));
    remainPercentHpLabel->SetText(std::to_string(RemainingPercent(bossInfo->bossCurHp, bossInfo->bossMaxHp)) +
                                  "%");
    killBody->SetActive(bossInfo->isLastKill);
    unkillDamageBody->SetActive(!bossInfo->isLastKill);
    SetVisible(true);
}

std::string ConsortiaBossSuccessUI::DamageText(std::uint32_t damage) {
    char text[32];
    // The cast to float comes first, so large values lose digits before printing. With seven
    // digits, 1234567 stays 1234567 and 12345678 becomes 1.234568E+07.
    std::snprintf(text, sizeof text, "%.*G", kSignificantDigits,
                  static_cast<double>(static_cast<float>(damage)));
    return text;
}

int ConsortiaBossSuccessUI::RemainingPercent(std::uint32_t current, std::uint32_t maximum) {
    const float percent = RemainingShare(current, maximum) * kPercent;
    // Under the default rounding mode, 1 of 8 hit points is 12.5 and gives 12, while 3 of 8 is
    // 37.5 and gives 38. A share below half a percent reads 0.
    return static_cast<int>(std::nearbyint(percent));
}

}  // namespace wm
