#include "runes/rune_capsule_config.h"

namespace wm {

void RuneCapsuleConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Type, Location, RuneStar, Rare);
}

void RuneCapsuleConfigMgr::Init() {
    // A missing table is reported once, not at every lookup.
    isLoaded = true;
    ConfigTable::Init("lottery/runecapsule");
}

Ref<RuneCapsuleConfig> RuneCapsuleConfigMgr::GetConfig(std::uint32_t id, bool isLogError) {
    if (!isLoaded) {
        Init();
    }
    return ConfigTable::GetConfig(id, isLogError);
}

}  // namespace wm
