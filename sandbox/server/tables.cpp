/*
 * Finds a table's text among the packer's bundles: "Item" is read from "config/item.bundle", whose
 * first file is the table.
 */
#include "sandbox/server/tables.h"

#include "engine/base/text.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"

namespace wm::sandbox {

std::string ReadTableText(const GameServer& server, std::string_view path) {
    const std::string name = "config/" + ToLower(path);
    const std::string bytes = Files::Read(Files::Below(server.Setup().bundles, name + ".bundle"));
    return AssetBundle::Decode(name, bytes)->AllFiles().at(0).bytes;
}

}  // namespace wm::sandbox
