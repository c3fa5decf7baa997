#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "runes/rune_enums.h"

namespace wm {

/// A kind of rune that the rune lottery offers as a prize.
struct RuneCapsuleConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eRuneTypeDef Type = eRuneTypeDef::eRDT_None;
    std::uint32_t Location = 0;
    std::uint32_t RuneStar = 0;
    std::uint32_t Rare = 0;
    /// No column fills it.
    std::string Description;
};

/// Not among the tables loaded at start-up: the first lookup loads it, so that prizes and reward icons find
/// their rows.
class RuneCapsuleConfigMgr : public Singleton<RuneCapsuleConfigMgr>,
                             public ConfigTable<std::uint32_t, RuneCapsuleConfig> {
public:
    void Init();

    Ref<RuneCapsuleConfig> GetConfig(std::uint32_t id, bool isLogError = true);

protected:
    void OnLoaded() override { isLoaded = true; }

private:
    bool isLoaded = false;
};

}  // namespace wm
