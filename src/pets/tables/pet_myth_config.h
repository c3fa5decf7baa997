/*
 * Myth rows carry nothing but an id, since being listed is all that the tool asks about.
 */
#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace MSG {
// Declared only, so that this header does not pull in the protocol one.
struct MsgPetInfo;
}

namespace wm {

/// A species that ranks above all others.
struct PetMythConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
};

using PetMythConfigMgr = ConfigMgrTemplate<std::uint32_t, PetMythConfig>;

struct PetConfig;

class PetMythTool {
public:
    static bool IsMyth(std::uint32_t petCfgId);
    static bool IsMyth(const Ref<PetConfig>& species);
    static bool IsMyth(const Ref<MSG::MsgPetInfo>& pet);
};

}  // namespace wm
