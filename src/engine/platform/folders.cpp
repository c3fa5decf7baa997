/*
 * Resolves each writable folder from the override, else an XDG variable, else HOME, and creates it
 * before giving its path. An override affects later calls only; paths already handed out stay as
 * they were.
 */
#include "engine/platform/folders.h"

#include <cstdlib>

#include "engine/base/error.h"

namespace wm::Folders {
namespace {

namespace fs = std::filesystem;

constexpr char kApplicationFolder[] = "wildmere";

fs::path overridingRoot;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, and the empty path stands for both.
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const fs::path named = FromEnvironment(variable); !named.empty()) {
        return named;
    }
    const fs::path home = FromEnvironment("HOME");
    if (home.empty()) {
        throw Error(std::string("Neither HOME nor ") + variable + " is set");
    }
    return home / belowHome;
}

fs::path MakeFolder(const char* variable, const char* belowHome, const char* belowOverride) {
    // With only HOME=/home/user set, data goes to /home/user/.local/share/wildmere; with the
    // override /tmp/p it goes to /tmp/p/data.
    const fs::path folder = overridingRoot.empty() ? XdgFolder(variable, belowHome) / kApplicationFolder
                                                   : overridingRoot / belowOverride;
    fs::create_directories(folder);
    return folder;
}

}  // namespace

fs::path PersistentData() {
    return MakeFolder("XDG_DATA_HOME", ".local/share", "data");
}

fs::path TemporaryCache() {
    return MakeFolder("XDG_CACHE_HOME", ".cache", "cache");
}

fs::path SettingsFile() {
    return MakeFolder("XDG_CONFIG_HOME", ".config", "config") / "settings.json";
}

void Override(fs::path root) {
    // Made absolute at once, so a later change of working directory does not move the folders.
    overridingRoot = fs::absolute(root);
}

fs::path Executable() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace wm::Folders
