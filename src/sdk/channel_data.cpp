#include "sdk/channel_data.h"

#include <nlohmann/json.hpp>

#include "core/json_tool.h"

namespace wm {

ChannelData ChannelData::FromJson(std::string_view text) {
    const Json object = JsonTool::ParseObject(text);
    return {object.value("selectedChannelId", 0), object.value("selectedChannelName", "")};
}

}  // namespace wm
