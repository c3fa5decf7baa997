#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;

/// Counts the player's fight power up or down, once the world is in view.
class FightPowerTipUI : public TBaseUI<FightPowerTipUI> {
public:
    void Init() override;
    void Release() override;
    void ShowUI(std::uint32_t from, std::uint32_t to, float seconds);

protected:
    void OnInitUICtrl() override;

private:
    void OnChangeFightPower(std::uint32_t from, std::uint32_t to);
    Task Count(std::uint32_t from, std::uint32_t to, float seconds);
    void setNumber(std::uint32_t from, std::uint32_t shown);

    Handle<Label> numLabel;
    Handle<Label> addLabel;
    TaskHandle showAnimCorotinue;
};

}  // namespace wm
