#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgFightBossInfo;
}

namespace wm {

class Label;
class ProgressBar;

/// The victory window's report of a guild boss fight: the damage dealt, and the boss's hit points left or the
/// kill banner.
class ConsortiaBossSuccessUI : public UIView {
public:
    explicit ConsortiaBossSuccessUI(Handle<Node> node);

    void SetVisible(bool visible);
    bool IsVisible() const;
    void ShowUI(const Ref<MSG::MsgFightBossInfo>& bossInfo);

    /// The damage as a single-precision number in its shortest general form, exponent from ten million on.
    static std::string DamageText(std::uint32_t damage);

    /// Hit points left as a whole percentage, halves rounded to even; 0 when the maximum is 0.
    static int RemainingPercent(std::uint32_t current, std::uint32_t maximum);

private:
    Handle<Node> killBody;
    Handle<Label> killDamageLabel;
    Handle<Node> unkillDamageBody;
    Handle<Label> unkillDamageLabel;
    Handle<ProgressBar> remainHpSlider;
    Handle<Label> remainPercentHpLabel;
};

}  // namespace wm
