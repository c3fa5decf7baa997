#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace wm {

/// The parameters of a back-end request. They are sent in the order they were added.
using WebParams = OrderedMap<std::string, std::string>;

/// "platformId" and "channelId", with which every request begins.
WebParams ChannelParams();

/// Those, then "version", "ip" and "languageCode", as the start-up requests send them.
WebParams DeviceParams();

}  // namespace wm
