/*
 * Keeps a map from a holder's name to the functions that load and reset its table. `Register`
 * fills it during static initialisation, and `Load` looks entries up by name.
 */
#include "config/config_registry.h"

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/pending.h"

namespace wm::ConfigRegistry {
namespace {

struct Entry {
    Loader loader = nullptr;
    Forgetter forgetter = nullptr;
};

// The local static is built on first use, so registrations from other source files find the map
// ready, in whatever order their static initialisers run.
auto& Loaders() {
    static OrderedMap<std::string, Entry> loaders;
    return loaders;
}

}  // namespace

bool Register(std::string_view holder, Loader loader, Forgetter forgetter) {
    return Loaders().TryAdd(std::string(holder), {loader, forgetter});
}

List<std::string> HolderNames() {
    return Loaders().Keys();
}

void Load(const ConfigListEntry& entry) {
    if (const Loader loader = Loaders().Get(std::string(entry.holder)).loader) {
        Guard(entry.holder, [&] { loader(entry.path); });
    } else {
        Pending(Format("{0}.Init", entry.holder));
    }
}

void ForgetAll() {
    for (const auto& [holder, entry] : Loaders()) {
        entry.forgetter();
    }
}

}  // namespace wm::ConfigRegistry
