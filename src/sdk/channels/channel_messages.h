#pragma once

#include <string>

#include "activities/charge/charge_config.h"
#include "core/json_tool.h"
#include "engine/base/callback.h"
#include "sdk/sdk_enums.h"

// What the publishers' own messages have in common.
namespace wm {

/// Hands a text to the publisher's SDK, if a host is plugged in. It answers through `SDKMgr::Callback`.
void SdkCallByOriel(const Json& message);

/// Saves a text member as a setting, when the object has it. Throws when it is of another type.
void SaveMember(const Json& object, const std::string& name, const char* key);

/// Adds the server and the role to a message. False for an event that is not about the role's progress, and
/// while no server is chosen.
bool AddRoleData(Json& message, QNSDKEnumADGameEventType eventType);

/// Gets the back end's order number for a product, or shows a hint and calls `onFailure`.
void RequestOrder(std::uint32_t gameProductId, Action<const ChargeConfig&, const std::string&> onOrder,
                  Action<> onFailure = {});

std::string PayNotifyUrl();

}  // namespace wm
