// The input is one byte that chooses a table, and then rows to go under that table's own header.
#include "app/config_tables.h"
#include "engine/base/text.h"
#include "fuzz/fuzz_target.h"

namespace wm {
namespace {

List<ConfigListEntry> BuiltTables() {
    const List<std::string> holders = ConfigRegistry::HolderNames();
    List<ConfigListEntry> tables;
    for (const auto list : {ConfigTableOrder().preLoad, ConfigTableOrder().others}) {
        tables.Append({list.begin(), list.end()});
    }
    return tables.FindAll(
        [&](const ConfigListEntry& table) { return holders.Contains(std::string(table.holder)); });
}

// Everything before the first row of the packed table.
std::string_view HeaderOf(std::string_view table) {
    return table.substr(0, table.find('\n', table.find('\n') + 1) + 1);
}

void LoadTable(std::string_view input) {
    static const List<ConfigListEntry> tables = BuiltTables();
    static const Assets::Resolver packed = Assets::FolderResolver(WM_CONTENT_DIR "/bundles");
    const ConfigListEntry& table = tables[static_cast<int>(fuzz::TakeChoice(input, tables.size()))];
    Assets::SetResolver([input](const std::string& name) -> Ref<AssetBundle> {
        const Ref<AssetBundle> bundle = packed(name);
        if (!bundle) {
            return nullptr;
        }
        const AssetFile& file = bundle->AllFiles().front();
        return MakeRef<AssetBundle>(
            name, AssetBundle::Files{
                      {file.name + ".txt", std::string(HeaderOf(bundle->Read(file))).append(input)}});
    });
    ConfigRegistry::Load(table);
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::LoadTable)
