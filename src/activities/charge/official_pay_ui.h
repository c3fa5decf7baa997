#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class ChargeConfig;

/// The one way to buy a product for real money: the channel's payment takes it, and the server's syncs tell
/// what it gave.
class OfficialPayUI : public TBaseUI<OfficialPayUI> {
public:
    /// Shows nothing itself.
    void ShowByChargeCfgId(std::uint32_t chargeId);

protected:
    void OnInitUICtrl() override;

private:
    Ref<ChargeConfig> chargeCfg;
};

}  // namespace wm
