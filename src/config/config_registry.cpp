#include "config/config_registry.h"

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/pending.h"

namespace wm::ConfigRegistry {
namespace {

auto& Loaders() {
    static OrderedMap<std::string, Loader> loaders;
    return loaders;
}

}  // namespace

bool Register(std::string_view holder, Loader loader) {
    return Loaders().TryAdd(std::string(holder), loader);
}

List<std::string> HolderNames() {
    return Loaders().Keys();
}

void Load(const ConfigListEntry& entry) {
    if (const Loader loader = Loaders().Get(std::string(entry.holder))) {
        Guard(entry.holder, [&] { loader(entry.path); });
    } else {
        Pending(Format("{0}.Init", entry.holder));
    }
}

}  // namespace wm::ConfigRegistry
