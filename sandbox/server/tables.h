#pragma once

#include "config/config_mgr_template.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {

/// Throws when the packer made no such table.
std::string ReadTableText(const GameServer& server, std::string_view path);

/// The server's own copy of a table of the sample game, read on first use:
/// `Table<ItemConfig>(server, "Item").GetConfig(id)`. A record type has one table.
template <class Row, class Key = std::uint32_t>
const ConfigTable<Key, Row>& Table(GameServer& server, std::string_view path) {
    auto& table = server.State<ConfigTable<Key, Row>>();
    if (table.config.empty()) {
        table.Fill(ReadTableText(server, path), path);
    }
    return table;
}

}  // namespace wm::sandbox
