/*
 * Reads server and announcement records out of a reply's JSON. The two ReadMember overloads take a
 * member as text and convert it if a number is wanted, so 7 and "7" read alike; a missing member
 * leaves the target at its default. A server without id or address stays disabled and is left out
 * of the list.
 */
#include "login/web/web_replies.h"

#include <nlohmann/json.hpp>

#include "core/json_tool.h"
#include "engine/base/text.h"

namespace wm {
namespace {

bool ReadMember(const Json& object, const std::string& name, std::string& value) {
    const Json* member = JsonTool::Find(object, name);
    if (member) {
        value = JsonTool::TextOf(*member);
    }
    return member != nullptr;
}

bool ReadMember(const Json& object, const std::string& name, int& value) {
    std::string text;
    const bool present = ReadMember(object, name, text);
    if (present) {
        value = Parse<int>(text);
    }
    return present;
}

}  // namespace

void QNPHPReturn_GameServerInfoItem::SetData(const Json& object) {
    // Cleared first and set again only at the end, so an early return leaves the server disabled.
    // With "id" and "ip" but no "port" it is dropped; with all three and nothing more it is kept,
    // at level 1.
    isEnable = false;
    if (!ReadMember(object, "id", id)) {
        return;
    }
    ReadMember(object, "number", number);
    ReadMember(object, "name", name);
    if (!ReadMember(object, "ip", ip) || !ReadMember(object, "port", port)) {
        return;
    }
    ReadMember(object, "state", state);
    if (int recommended = 0; ReadMember(object, "isRecommended", recommended)) {
        isRecommend = recommended == 1;
    }
    ReadMember(object, "playerLevel", player_level);
    ReadMember(object, "playerName", player_name);
    ReadMember(object, "playerHeadId", player_head_id);
    ReadMember(object, "playerVip", playerVip);
    isEnable = true;
}

List<Ref<QNPHPReturn_GameServerInfoItem>> QNPHPReturn_GameServerInfoItem::GetServerList(const Json& array) {
    List<Ref<QNPHPReturn_GameServerInfoItem>> servers;
    if (!array.is_array()) {
        return servers;
    }
    for (const Json& element : array) {
        const auto server = MakeRef<QNPHPReturn_GameServerInfoItem>();
        // A throw from SetData abandons the whole list, not just this server.
        server->SetData(element);
        if (server->isEnable) {
            servers.push_back(server);
        }
    }
    return servers;
}

Ref<QNPHPReturn_GameServerInfoItem> QNPHPReturn_GameServerInfoList::getServerInfo(int serverId) const {
    // The first match wins if an id occurs twice; an unknown id gives null.
    for (const auto& server : allServerInfoList) {
        if (server->id == serverId) {
            return server;
        }
    }
    return nullptr;
}

Ref<QNPHPReturn_GameBeforeNoticeItem> QNPHPReturn_GameBeforeNoticeItem::Read(const Json& object) {
    const auto item = MakeRef<QNPHPReturn_GameBeforeNoticeItem>();
    std::string type;
    // The type is tested with TryParse before it is converted, so a bad one gives null and costs
    // the caller only this element.
    if (!ReadMember(object, "title", item->title) || !ReadMember(object, "content", item->content) ||
        !ReadMember(object, "type", type) || !TryParse<int>(type)) {
        return nullptr;
    }
    item->type = Parse<int>(type);
    return item;
}

}  // namespace wm
