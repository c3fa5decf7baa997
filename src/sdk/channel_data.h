#pragma once

#include <string>
#include <string_view>

namespace wm {

/// The package's "channelData.json".
struct ChannelData {
    /// Throws on a malformed text.
    static ChannelData FromJson(std::string_view text);

    int selectedChannelId = 0;
    std::string selectedChannelName;
};

}  // namespace wm
