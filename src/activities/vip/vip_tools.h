#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/ref.h"

namespace wm {

class BaseUI;
struct VipConfig;

namespace VipMsgBoxUITool {

Ref<VipConfig> GetMaxVipCfg();

/// For when today's allowance is used up: offers a higher level if one allows more, and says whether it did.
bool ShowVipMsgBox(std::uint32_t allowance, std::uint32_t highestAllowance, Action<> onYes = nullptr);

}  // namespace VipMsgBoxUITool

namespace VipBuyUITool {

/// Opens the script library's charge window and gives it; empty without one.
Handle<BaseUI> ShowCharge();

}  // namespace VipBuyUITool

}  // namespace wm
